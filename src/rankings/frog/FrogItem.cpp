/*
 * Moves one frog up its lane through a chain of animations and tweens. Init puts the frog on the
 * step shown before and, if its score is ahead, calls DoJump, which plans the hops and plays the
 * jump animation. The animation's "jump" event starts a tween, the tween's end calls HopDone, and
 * HopDone plays the animation again until m_Count is 0. The leader of a decided race also asks for
 * the settlement, at most once per Init. Bind must come before Init, which works through the
 * handles.
 */
#include "rankings/frog/FrogItem.h"

#include <algorithm>
#include <cmath>

#include "app/TreasureDataMgr.h"
#include "events/races/RaceDelay.h"
#include "fx/EffectMgr.h"
#include "fx/SoundManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/Item_Leaderboard.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/RoomRace.h"
#include "rankings/frog/FrogSettlementPanel.h"
#include "ui/UIManager.h"

void FrogItem::Bind() {
    plat::Transform* t = transform();
    rect = plat::MakeHandle(gameObject()->GetComponent<plat::RectTransform>());
    if (plat::Transform* c = t->Find("spine"))
        spine = plat::MakeHandle(c->gameObject()->GetComponent<plat::SkeletonAnimation>());
    if (plat::Transform* c = t->Find("info"))
        canvasGroup = plat::MakeHandle(c->gameObject()->GetComponent<plat::CanvasGroup>());
    if (plat::Transform* c = t->Find("info/name"))
        nameText = plat::MakeHandle(c->gameObject()->GetComponent<plat::Text>());
}

float FrogItem::PosY() const {
    plat::RectTransform* r = rect.Get();
    return r ? r->anchoredPosition().y : 0;
}

// A frog at the target that does not lead hops one step less, because the target is drawn at the
// height of the step before it. Longer ways are merged into fewer hops over the same distance: 4
// to 9 steps become 3 hops, and from 10 on it is one hop per 3 steps, rounded up. So 10 steps of
// 60 units give (10 + 2) / 3 = 4 hops of 150. A leader at the target with 3 steps of 200 left adds
// ceil(300 / 200) = 2 and makes 3 hops of 1000 / 3 units.
FrogItem::Plan FrogItem::PlanHops(int count, float jump, bool atTarget, bool leads) {
    if (atTarget) {
        if (leads)
            // The leader leaves through the finish line, 300 units above the last step.
            count += jump > 0 ? static_cast<int>(std::ceil(300.0f / jump)) : 0;
        else
            count -= 1;
    }
    Plan p{count, jump};
    if (count >= 10) {
        const int hops = (count + 2) / 3;
        p.length = jump * static_cast<float>(count) / static_cast<float>(hops);
        p.count = hops;
    } else if (count >= 4) {
        p.length = jump * static_cast<float>(count) / 3.0f;
        p.count = 3;
    }
    return p;
}

void FrogItem::Init(const SeaMissionRankingInfoAndId& entry, float jumpLength, float x, float y, float topY) {
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    gameObject()->SetActive(true);
    mData = entry;
    mJumpLength = jumpLength;
    mtopPosY = topY;
    m_Count = 0;
    m_PassedFinish = false;
    m_SettlementAsked = false;
    isme = RoomRace::IsOwnMember(entry.playerId);
    isFirstPlayer = m && m->IsFirstPlayer(entry.playerId);
    if (plat::SkeletonAnimation* s = spine.Get()) {
        // Init can run again on the same frog, so the listener of an earlier DoJump is removed
        // before the new entry is shown.
        if (m_EventId) s->state().Event.Remove(m_EventId);
        m_EventId = 0;
        s->state().SetAnimation(0, "idle", true);
    }
    if (plat::Text* t = nameText.Get()) {
        RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
        t->SetText(isme && profile ? profile->UseName : entry.info.name);
        TreasureDataMgr* pass = TreasureDataMgr::Instance();
        t->SetColor(Item_Leaderboard::NameColor(isme && pass ? pass->GetNameColorIndex() : entry.info.nameIndex));
    }
    if (plat::CanvasGroup* g = canvasGroup.Get()) g->alpha = 1;
    if (plat::RectTransform* r = rect.Get()) r->SetAnchoredPosition({x, y});
    uicount = m ? m->GetPlayerUIStep(entry.playerId) : 0;
    if (!m) return;
    const int target = m->GetStageLevelNum();
    const int score = entry.info.levelCount;
    // With no new step to show, the frog just sits, unless it leads a decided race.
    if (score - uicount < 1) {
        if (!m->IsGameOver() || !isFirstPlayer) return;
        if (score < target) {
            // A decided race whose hops were shown before: straight to its settlement.
            OpenSettlementAfter(0.75f);
            return;
        }
        // One step is taken back so that DoJump has something to plan: a score of 5 gives uicount
        // 4, one step, and PlanHops adds the way through the finish line.
        uicount = score - 1;
    }
    DoJump();
}

void FrogItem::DoJump() {
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    const int target = m ? m->GetStageLevelNum() : 0;
    const Plan p = PlanHops(mData.info.levelCount - uicount, mJumpLength, mData.info.levelCount >= target,
                            isFirstPlayer);
    m_Count = p.count;
    mJumpLength = p.length;
    // Reached by a frog at the target that does not lead: score 5 and uicount 4 give 1 - 1 = 0
    // hops. It already stands at the target's height, so only the landing is played.
    if (m_Count <= 0) {
        HopDone();
        return;
    }
    if (plat::CanvasGroup* g = canvasGroup.Get()) g->alpha = 0;
    plat::SkeletonAnimation* s = spine.Get();
    if (!s) return;
    if (m_EventId) s->state().Event.Remove(m_EventId);
    plat::Handle<FrogItem> self = plat::MakeHandle(this);
    m_EventId = s->state().Event.Add([self](plat::TrackEntry&, const plat::SpineEvent& e) {
        if (FrogItem* f = self.Get()) f->OnSpineEvent(e);
    });
    s->state().SetAnimation(0, "animation", false);
}

void FrogItem::OnSpineEvent(const plat::SpineEvent& e) {
    if (e.name != "jump" || m_Count <= 0) return;
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    // The hop is counted off at take-off, so HopDone sees the hops still to come. uicount stops at
    // the target because the leader's added hops go beyond the last step.
    --m_Count;
    uicount = std::min(uicount + 1, m ? m->GetStageLevelNum() : uicount + 1);
    plat::RectTransform* r = rect.Get();
    if (!r) return;
    plat::Handle<FrogItem> self = plat::MakeHandle(this);
    plat::Tween::AnchorPosY(r, r->anchoredPosition().y + mJumpLength, 0.2f)
        .SetUpdate(true)
        .SetTarget(transform())
        .OnComplete([self] {
            if (FrogItem* f = self.Get()) f->HopDone();
        });
}

void FrogItem::HopDone() {
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    SoundManager::PlayAudioEffect("Event_FrogJump");
    plat::SkeletonAnimation* s = spine.Get();
    if (m_Count > 0) {
        if (s) s->state().SetAnimation(0, "animation", false);
    } else {
        if (plat::CanvasGroup* g = canvasGroup.Get()) plat::Tween::Fade(g, 1, 0.3f).SetUpdate(true);
        if (s) s->state().SetAnimation(0, "idle", true);
    }
    if (!m || !m->IsGameOver() || !isFirstPlayer) return;
    // The settlement is asked for on the hop that first carries the leader above the line. A
    // leader whose score ends short of the line asks after its last hop instead.
    if (!m_PassedFinish && PosY() > mtopPosY) {
        m_PassedFinish = true;
        // Where it crosses the finish line, on the frog.
        EffectMgr::Play(10506, transform()->position(), {0, 0, 0}, transform());
        if (isme) SoundManager::PlayAudioEffect("YouWin");
        OpenSettlementAfter(0.5f);
    } else if (m_Count <= 0 && !m_PassedFinish) {
        OpenSettlementAfter(0.5f);
    }
}

void FrogItem::OpenSettlementAfter(float seconds) {
    if (m_SettlementAsked) return;
    m_SettlementAsked = true;
    // The open check runs when the delay ends, as the settlement may have been opened from
    // elsewhere by then, for example by FrogActivityBehaviour::UpdateUI.
    racedelay::Delay(this, seconds, [] {
        if (!UIManager::Instance().IsOpen<FrogSettlementPanel>()) UIManager::Instance().OpenUI<FrogSettlementPanel>();
    });
}
