/*
 * Turns a clear into up to one egg flight per landing spot. OnClear gathers candidate balls, lets
 * ThreeSpotThrow fill infoList from them, then creates a skill object for each spot with the
 * matching colour, and finally clears the box. A Result clear throws nothing.
 */
#include "level/balls/kinds/EggBoxBall.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/KindParams.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/balls/kinds/ThreeSpotThrow.h"
#include "level/chain/Chain.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"

void EggBoxBall::OnInitData() {
    ThreeSpotThrow::PickColours(playerData, vo.extraParams, m_Params);
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::AnyColour);
    infoList.clear();
    DrawBall();
}

void EggBoxBall::ResetKind() {
    BallEventList<EventType::MatchClear>::Remove(this);
    infoList.clear();
    m_Candidates.clear();
}

// Returns the member list itself, so the result holds only until the next call or until the list
// is cleared.
const std::vector<BaseBall*>& EggBoxBall::SelectTargetBall() {
    m_Candidates.clear();
    if (!playerData) return m_Candidates;
    for (Path* path : playerData->m_PathElement->m_Paths) {
        if (!path || !path->GetChain()) continue;
        // The cap is per track: two long chains can give 60 candidates. Killed balls and those
        // that cannot collide are skipped without using up the cap.
        int taken = 0;
        for (BaseBall* b = path->GetChain()->Head(); b && taken < kMaxCandidates; b = b->next) {
            if (b->m_IsKilled || !b->IsCanCollision()) continue;
            m_Candidates.push_back(b);
            ++taken;
        }
    }
    return m_Candidates;
}

void EggBoxBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result || !playerData) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    infoList.clear();
    const std::vector<BaseBall*>& candidates = SelectTargetBall();
    SoundManager::PlayAudioEffect("Match_DinoNest");
    ThreeSpotThrow::DrawSpots(candidates, ownerPath, infoList);
    // The raw ball pointers are dropped as soon as the spots are drawn.
    m_Candidates.clear();
    for (size_t i = 0; i < infoList.size(); ++i) {
        // Spot i takes the first value of entry i, so the order of infoList decides which colour
        // lands where.
        const auto colour = static_cast<BallStyle>(KindParams::At(ExtraParams(), i, 0));
        playerData->m_SkillObjectElement->Create(SkillObjectType::EggFly,
                                                 {infoList[i], m_LogicPosition, colour});
    }
    EffectManager::Instance().Play(10557, m_LogicPosition);
    BaseBall::OnClear(clearType, index, audioType);
}
