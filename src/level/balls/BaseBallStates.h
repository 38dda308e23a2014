#pragma once
// The two state machines every ball runs: the life states (BallLifeStates.h) and the move states
// (BallMoveStates.h, BallMoveSuck.h).
#include "level/balls/BallLifeStates.h"
#include "level/balls/BallMoveStates.h"
#include "level/balls/BallMoveSuck.h"

class BaseBall;

// Adds the base life states ("going", "backup", "shooting", "died", "clearing", "idle", "grab")
// and move states ("normal", "insert", "squash", "suck", "kickback", "generate") in that order.
void AddBaseBallStates(BaseBall* ball);

// Reused argument lists, so the per-frame transitions allocate nothing. Each call refills and
// returns the same list; read it before the next call.
namespace BallArgs {
const StateArgs& One(std::any a);
const StateArgs& Two(std::any a, std::any b);
const StateArgs& Three(std::any a, std::any b, std::any c);
const StateArgs& Four(std::any a, std::any b, std::any c, std::any d);
const StateArgs& Five(std::any a, std::any b, std::any c, std::any d, std::any e);
}  // namespace BallArgs
