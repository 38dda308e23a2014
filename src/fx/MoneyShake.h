#pragma once
// The shake of a currency counter as flying coins or stars land on it: the counter's animator
// plays "MoneyShake", and plays it once more for each landing that came while it played.
#include "platform/engine/Handle.h"
#include "platform/routines/Routine.h"

namespace plat {
class Animator;
}  // namespace plat

namespace fx {
// Shakes the counter once, then again while `again` was set during the shake (clearing it);
// leaves the animator off at the end. `again` must outlive the routine (a member of its host).
plat::Routine RepeatMoneyShake(plat::Handle<plat::Animator> animator, bool& again);
}  // namespace fx
