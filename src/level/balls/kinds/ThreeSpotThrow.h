#pragma once
// What the kinds that open into three flights share (the stocking, the egg box): three colours
// of their own when the level file gives none, and three landing spots, left to right.
#include <vector>

#include "core/BallVo.h"
#include "level/balls/BaseBallInfo.h"

class BaseBall;
class GameData;
class OwnParams;
class Path;

class ThreeSpotThrow {
public:
    // Without colours in `params`, writes three of the level's colours there through `own`, drawn
    // with the level's generator so a replay repeats them.
    static void PickColours(GameData* data, BallParams& params, OwnParams& own);
    // Three spots into `out`, sorted left to right: on balls drawn from `candidates` when there are
    // more than two, else on `own` between a fifth and three fifths of its length (none without
    // it). The draws use the level's generator. True when the spots are on balls.
    static bool DrawSpots(const std::vector<BaseBall*>& candidates, Path* own,
                          std::vector<BaseBallInfo>& out);
};
