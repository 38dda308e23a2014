/*
 * Runs one part of a machine. No object stands for the machine as a whole: LateUpdateLogic reads
 * the row from the prev and next links. A hit flips the part's index in OnClear; the first part
 * then searches along next for a complete matching row and, failing that, looks at prev for a row
 * to join. A completed part leaves its chain, waits among the level's loose balls and is finished
 * by Go. Role and index are held both in the fields and in the description, so a change to either
 * field needs WriteBack after it.
 */
#include "level/balls/kinds/MachineBall.h"

#include "level/balls/kinds/BallSheet.h"

#include <algorithm>

#include "core/Pools.h"
#include "core/UtilsTime.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/kinds/KindParams.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"
#include "level/track/Path.h"

void MachineBall::OnInitData() {
    isFirstTarget = false;
    m_ClearType = ClearType::Normal;
    isClearError = false;
    const BallParams& p = ExtraParams();
    if (p && !p->empty()) {
        role = KindParams::At(p, 0, Middle);
        spriteIndex = KindParams::At(p, 1, spriteIndex);
        autoValue = KindParams::At(p, 2, 0);
    } else {
        // Without parameters LateUpdateLogic keeps deriving the role from the neighbours, and the
        // index stays as this object last had it.
        isClearError = true;
    }
    if (spriteIndex > 2) spriteIndex = 1;
    WriteBack();
    DrawBall();
    onInit = true;
}

// For role and index the description wins over the fields, while autoValue is taken from its
// field. A role or index changed without WriteBack would lose its new value here.
void MachineBall::RefreshVo() {
    const BallParams& p = ExtraParams();
    if (p && !p->empty()) {
        role = KindParams::At(p, 0, role);
        spriteIndex = KindParams::At(p, 1, spriteIndex);
    }
    m_Params.Write(vo.extraParams, {role, spriteIndex, autoValue});
}

void MachineBall::WriteBack() {
    // The description always mirrors the part; a new list, as a level's lists may be shared.
    const BallParams& p = ExtraParams();
    // LateUpdateLogic can come here on every frame, so an unchanged description is left alone
    // instead of being written anew.
    if (p && p->size() == 3 && (*p)[0] == role && (*p)[1] == spriteIndex && (*p)[2] == autoValue) return;
    m_Params.Write(vo.extraParams, {role, spriteIndex, autoValue});
}

void MachineBall::ResetKind() {
    m_ClearType = ClearType::Normal;
    isClearError = false;
    steamShown = colourShown = false;
    if (IsLoaded()) ShowBallPart(transform.Get(), "effect_machine_yanwu", false);
    // Only a waiting ball is among the loose balls; a pooled ball released again by the next
    // level's warm-up may still point at the old level's state.
    if (Waiting() && playerData)
        std::erase(playerData->m_BallElement->otherBalls, static_cast<BaseBall*>(this));
    // Must follow the test above, because Waiting() reads m_GoFrame.
    m_SteamUntil = m_GoFrame = m_GoIndex = 0;
    m_GoAudio = ClearAudioType::Normal;
    isFirstTarget = false;
    isSpriteSelect = false;
    onInit = false;
}

void MachineBall::DrawBall() {
    // The face sprite "129_{index}" over its plate, else a disc in one colour per index.
    static const std::string kFaces[] = {"129_1", "129_2"};
    if (IsLoaded() && !ShowBallSheet(spriteRenderer.Get(), kFaces[spriteIndex == 2 ? 1 : 0]))
        SetColor(NormalBall::StyleColor(spriteIndex == 2 ? BallStyle::Blue : BallStyle::Red));
}

void MachineBall::OnCollision(BallStyle ballStyle) {
    if (ballStyle == BallStyle::Energy || ballStyle == BallStyle::Bomb) return;
    TransitionState("clearing", BallArgs::Three(ClearType::Normal, 0, ClearAudioType::Normal));
}

void MachineBall::Steam() {
    // The part's steam ("effect_machine_yanwu") puffs while it lasts.
    steamShown = true;
    if (IsLoaded()) ShowBallPart(transform.Get(), "effect_machine_yanwu", true);
    m_SteamUntil = GameController::g_CurLogicFrame + UtilsTime::MilliSecond2Frame(kSteamMs);
}

void MachineBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    if (clearType == ClearType::Machine) {
        m_ClearType = ClearType::Machine;
        // LateUpdateLogic stops early while onInit is false, so a completed part no longer changes
        // role, merges or marks targets.
        onInit = false;
        isFirstTarget = false;
        TransitionState("going");
        colourShown = true;
        GameData* data = playerData;
        if (data) ++data->m_BallElement->flashCount;
        if (ownerPath) ownerPath->GetChain()->ClearBall(this);
        ownerPath = nullptr;
        // A frame above 0 makes Waiting() true, and from here the update methods bypass the base
        // class until Go runs.
        m_GoFrame = GameController::g_CurLogicFrame + UtilsTime::MilliSecond2Frame(kCompleteMs);
        m_GoIndex = index;
        m_GoAudio = audioType;
        if (data) {
            auto& loose = data->m_BallElement->otherBalls;
            // The search keeps a part from being entered in the list twice.
            if (std::find(loose.begin(), loose.end(), this) == loose.end()) loose.push_back(this);
        }
        return;
    }
    if (clearType == ClearType::MachineMerge) {
        m_ClearType = ClearType::MachineMerge;
        Steam();
        isFirstTarget = false;
        TransitionState("going");
        return;
    }
    // A part of a completed machine waiting to go takes no more hits.
    if (m_ClearType == ClearType::Machine) return;
    m_ClearType = clearType;
    // Index 1 becomes 2 and anything else becomes 1, so a second hit undoes the first.
    spriteIndex = spriteIndex == 1 ? 2 : 1;
    WriteBack();
    DrawBall();
    isSpriteSelect = false;
    TransitionState("going");
    Steam();
    SoundManager::PlayAudioEffect("PartsSteam");
}

// Walks from the first part along next, gathering parts while their index equals its own. Roles 1,
// 0, 2 with indices 2, 2, 2 complete; with indices 2, 1, 2 the walk stops at the second part and
// nothing is cleared. Each part's place in the list, 0 for this one, goes along as the index of
// its clear.
bool MachineBall::Complete() {
    PooledList<BaseBall*> parts = ListPool<BaseBall*>::Get();
    parts->push_back(this);
    bool complete = false;
    for (BaseBall* b = next; b;) {
        if (!IsPart(b)) break;
        auto* part = static_cast<MachineBall*>(b);
        if (part->spriteIndex != spriteIndex) break;
        parts->push_back(part);
        // Tested before isBreak, since a gap behind the last part does not split the machine.
        if (part->role == Last) {
            complete = true;
            break;
        }
        if (part->isBreak) break;
        b = part->next;
    }
    if (complete) {
        for (size_t i = 0; i < parts->size(); ++i)
            (*parts)[i]->TransitionState("clearing", BallArgs::Two(ClearType::Machine, static_cast<int>(i)));
        SoundManager::PlayAudioEffect("Match_Parts");
    }
    ListPool<BaseBall*>::Release(std::move(parts));
    return complete;
}

// Roles 1, 0, 2 followed by 1, 0, 2 become 1, 0, 0, 0, 0, 2: the two parts that meet turn into
// middles, which leaves the joined row one first and one last part. A set isBreak on the part
// ahead means a gap lies between the two, and then nothing merges.
void MachineBall::Merge() {
    BaseBall* ahead = prev;
    if (!IsPart(ahead) || ahead->isBreak || static_cast<MachineBall*>(ahead)->role != Last) return;
    auto* front = static_cast<MachineBall*>(ahead);
    role = Middle;
    front->role = Middle;
    WriteBack();
    front->WriteBack();
    // Gather first: each merged part steams in place, nothing leaves the chain.
    PooledList<BaseBall*> parts = ListPool<BaseBall*>::Get();
    for (BaseBall* b = next; IsPart(b);) {
        parts->push_back(b);
        if (b->isBreak || !b->next) break;
        b = b->next;
    }
    parts->push_back(this);
    for (BaseBall* b = front; IsPart(b);) {
        parts->push_back(b);
        if (!b->prev || b->isBreak) break;
        b = b->prev;
    }
    for (BaseBall* b : *parts) b->TransitionState("clearing", BallArgs::Two(ClearType::MachineMerge, 0));
    ListPool<BaseBall*>::Release(std::move(parts));
}

// Two passes along prev: the first counts the indices, the second marks the parts that differ from
// the majority with one hit still to take. Indices 2, 2, 1 mark the single 1; on a tie, such as 1
// and 2, index 1 wins and the 2 is marked.
void MachineBall::SortSelect() {
    int ones = 0, twos = 0;
    for (BaseBall* b = this; IsPart(b); b = b->prev)
        ++(static_cast<MachineBall*>(b)->spriteIndex == 2 ? twos : ones);
    const int majority = twos > ones ? 2 : 1;
    for (BaseBall* b = this; IsPart(b); b = b->prev) {
        const bool toFlip = static_cast<MachineBall*>(b)->spriteIndex != majority;
        b->isFirstTarget = toFlip;
        b->surplusClear = toFlip ? 1 : 0;
    }
}

void MachineBall::Go() {
    GameData* d = playerData;
    const int index = m_GoIndex;
    // Ends Waiting(), so UpdateLogic does not call Go a second time.
    m_GoFrame = 0;
    if (d) std::erase(d->m_BallElement->otherBalls, static_cast<BaseBall*>(this));
    SetClearStyle(static_cast<BallStyle>(index));
    if (d) --d->m_BallElement->flashCount;
    colourShown = false;
    // The break effect and sound are for levels where machines are not a goal still needed; the
    // sound comes from the last part alone, so a machine plays it once.
    if (!d || !d->m_ResultElement->BallStyleIsNeed(BallStyle::Machine)) {
        EffectManager::Instance().Play(10140, m_LogicPosition);
        if (role == Last) SoundManager::PlayAudioEffect("PartsBreak");
    }
    BaseBall::OnClear(ClearType::Machine, index, m_GoAudio);
}

void MachineBall::EarlyUpdateLogic() {
    if (!Waiting()) BaseBall::EarlyUpdateLogic();
}

void MachineBall::UpdateLogic() {
    if (Waiting()) {
        if (GameController::g_CurLogicFrame >= m_GoFrame) Go();
        return;
    }
    BaseBall::UpdateLogic();
}

void MachineBall::LateUpdateLogic() {
    if (Waiting()) return;
    BaseBall::LateUpdateLogic();
    if (steamShown && GameController::g_CurLogicFrame >= m_SteamUntil) {
        steamShown = false;
        if (IsLoaded()) ShowBallPart(transform.Get(), "effect_machine_yanwu", false);
    }
    if (!IsLoaded() || !onInit || (playerData && playerData->StateEquals("result"))) return;
    // Promotes a part that heads the chain or touches a ball of another kind ahead. A part with a
    // gap in front stays a middle, so a row pulled apart does not gain a second first part.
    if (role == Middle && (!prev || (!prev->isBreak && !IsPart(prev)))) {
        role = First;
        WriteBack();
    }
    if (role == First && !Complete() && m_ClearType != ClearType::Machine) Merge();
    if (isClearError) {
        // No parameters: the role follows the neighbours.
        const bool partAhead = IsPart(prev) && !prev->isBreak;
        const bool partBehind = IsPart(next) && !isBreak;
        // Three touching parts get First, Middle and Last from front to back. The test for a part
        // behind comes first, so a lone part becomes Last.
        role = !partBehind ? Last : !partAhead ? First : Middle;
        WriteBack();
    }
    if (role == Last) SortSelect();
}
