#pragma once
// Shared steps of the boss skills that unfold over several logic frames: the frame clock, the
// boss's return to "idle" at the end of a sequence, and the chain spots they aim at.
#include <vector>

#include "level/balls/BaseBallInfo.h"

class BaseBoss;
class BaseBall;
class GameData;
class TowerBase;

namespace SequencedSkill {
// The level's logic frame number.
int Now();
// The boss goes back to "idle" (unless it is there already) and loops "idle" + its suffix.
void BackToIdle(BaseBoss* boss);
// The stand a boss attack may aim at: the shooter's own when it is free, else the first free one.
TowerBase* TargetStand(GameData* data);
// The index of `stand` among the level's stands; -1 when it is none of them.
int StandIndex(GameData* data, const TowerBase* stand);
// The spot of a chain ball: its track, track index, progress and logic position.
BaseBallInfo SpotOf(const BaseBall* ball, int pathIndex);
// The first `perTrack` balls of every track from the front (only those that can be hit when
// `hittable`), in walk order, into `out` (emptied first).
void Candidates(GameData* data, int perTrack, bool hittable, std::vector<BaseBallInfo>& out);
}  // namespace SequencedSkill
