/*
 * Delays a ball's clear so that it can first throw up to three flights. The first hit in OnClear
 * only sets two frame marks and keeps the ball in its chain. UpdateLogic then fires the throw at
 * the first mark and the real clear at the second, which passes through OnClear again with isClear
 * set. A Result clear skips all of this and goes straight to the base.
 */
#include "level/balls/kinds/ChristmasBall.h"

#include <algorithm>
#include <memory>

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/KindParams.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/balls/kinds/ThreeSpotThrow.h"
#include "level/chain/Chain.h"
#include "level/elements/ResultElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"

void ChristmasBall::OnInitData() {
    isClear = false;
    deidTargetFrame = 0;
    m_ThrowFrame = 0;
    ThreeSpotThrow::PickColours(playerData, vo.extraParams, m_Params);
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::AnyColour);
    infoList.clear();
    DrawBall();
}

void ChristmasBall::ResetKind() {
    BallEventList<EventType::MatchClear>::Remove(this);
    isClear = false;
    deidTargetFrame = 0;
    m_ThrowFrame = 0;
    infoList.clear();
    m_Candidates.clear();
}

void ChristmasBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    if (!isClear) {
        // Only the first hit starts the countdown. One on frame 500 throws on 510 and clears on
        // 537; another on 505 changes neither frame and just returns the ball to "going".
        if (deidTargetFrame < 1) {
            const int now = GameController::g_CurLogicFrame;
            deidTargetFrame = now + kDiedFrames;
            m_ThrowFrame = now + kThrowFrames;
            if (IsLoaded()) m_Skeleton.Play("animation", false);
            if (GameData* mine = GameData::MyGameData()) {
                int& wait = mine->m_ResultElement->m_AnimTime;
                // The larger value is kept, so a longer wait already set by something else is not
                // shortened.
                wait = std::max(wait, deidTargetFrame);
            }
        }
        TransitionState("going");
        return;
    }
    if (playerData && !playerData->m_ResultElement->BallStyleIsNeed(BallStyle::ChristmasBall))
        EffectManager::Instance().Play(10581, m_LogicPosition);
    BaseBall::OnClear(clearType, index, audioType);
}

void ChristmasBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    const int now = GameController::g_CurLogicFrame;
    if (m_ThrowFrame > 0 && now >= m_ThrowFrame) {
        // Zeroed before the throw so that it happens once for each hit.
        m_ThrowFrame = 0;
        state_Event();
    }
    if (deidTargetFrame > 0 && !isClear && now >= deidTargetFrame) {
        // Must be set before the clear is asked for: OnClear treats a hit without it as one more
        // hit during the countdown and would not remove the ball. It also stops this branch from
        // running again.
        isClear = true;
        NeighbourRun::Clear(this);
    }
}

void ChristmasBall::state_Event() {
    GameData* data = playerData;
    if (!data) return;
    infoList.clear();
    m_Candidates.clear();
    for (Path* path : data->m_PathElement->m_Paths) {
        if (!path || !path->GetChain()) continue;
        int taken = 0;
        // Only accepted balls count towards the limit, so skipped ones near the head do not use up
        // a track's 30 places.
        for (BaseBall* b = path->GetChain()->Head(); b && taken < kMaxCandidates; b = b->next) {
            if (b->m_IsKilled || b->progress <= 82 || b->layer <= 4 || b->Style() == BallStyle::BuldBall)
                continue;
            m_Candidates.push_back(b);
            ++taken;
        }
    }
    plat::Vector3 from = m_LogicPosition;
    // Without landing spots the start point stays at the ball itself, but infoList is then
    // normally empty and nothing is thrown.
    if (ThreeSpotThrow::DrawSpots(m_Candidates, ownerPath, infoList)) {
        EffectManager::Instance().Play(10582, m_LogicPosition + plat::Vector3{0, 60, 0});
        from = m_LogicPosition + plat::Vector3{0, 80, 0};
    }
    m_Candidates.clear();
    if (infoList.empty()) return;
    SoundManager::PlayAudioEffect("MovesScore");
    SoundManager::PlayAudioEffect("Match_Socks");
    for (size_t i = 0; i < infoList.size(); ++i) {
        // Spot and colour share the index, so the second flight carries the second stored colour.
        const auto colour = static_cast<BallStyle>(KindParams::At(ExtraParams(), i, 0));
        data->m_SkillObjectElement->Create(SkillObjectType::SocksFly, {infoList[i], from, colour});
    }
}
