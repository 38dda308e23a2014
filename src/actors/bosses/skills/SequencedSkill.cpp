/*
 * Gives multi-frame skills a common clock, aim helpers and ending. The helpers hold no state of
 * their own and answer a missing level element with null, -1 or an empty list.
 */
#include "actors/bosses/skills/SequencedSkill.h"

#include <string>

#include "actors/BaseBoss.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"
#include "level/elements/TowerElement.h"
#include "level/scene/TowerBase.h"

namespace SequencedSkill {

int Now() {
    return GameController::g_CurLogicFrame;
}

void BackToIdle(BaseBoss* boss) {
    if (!boss) return;
    if (!boss->StateMachine("idle")) boss->TransitionState("idle");
    // The animation restarts even when the boss was already in "idle", since an attack may have
    // left another one playing.
    boss->PlayAnim(std::string("idle").append(boss->GetAnimStr()), true);
}

TowerBase* TargetStand(GameData* data) {
    return data && data->m_TowerElement ? data->m_TowerElement->GWTowerBase() : nullptr;
}

int StandIndex(GameData* data, const TowerBase* stand) {
    // A null stand is refused here, so it cannot match an empty slot in the list.
    if (!data || !data->m_TowerElement || !stand) return -1;
    const auto& stands = data->m_TowerElement->towerBases;
    for (size_t i = 0; i < stands.size(); ++i)
        if (stands[i] == stand) return static_cast<int>(i);
    return -1;
}

BaseBallInfo SpotOf(const BaseBall* ball, int pathIndex) {
    BaseBallInfo info;
    info.path = ball->ownerPath;
    info.pathIndex = pathIndex;
    info.progress = ball->progress;
    info.position = ball->m_LogicPosition;
    return info;
}

// Relies on the walk delivering each track's balls together, because `taken` restarts whenever the
// index changes. With perTrack 2, indices 0, 0, 0, 1 yield two spots of track 0 and one of track
// 1.
void Candidates(GameData* data, int perTrack, bool hittable, std::vector<BaseBallInfo>& out) {
    out.clear();
    if (!data || !data->m_BallElement) return;
    int track = -1, taken = 0;
    data->m_BallElement->AccessAllBalls([&](BaseBall* b, int pathIndex) {
        if (pathIndex != track) {
            track = pathIndex;
            taken = 0;
        }
        // Balls that cannot be hit are passed over without using up the track's quota.
        if (taken >= perTrack || (hittable && !b->IsCanCollision())) return false;
        ++taken;
        out.push_back(SpotOf(b, pathIndex));
        return false;
    });
}

}  // namespace SequencedSkill
