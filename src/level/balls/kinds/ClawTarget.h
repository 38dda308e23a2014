#pragma once
// The claw's side of the claw-target kinds (rock, gold ball, Christmas box, fish): each tests
// itself against the thrown hook on every logic step.
class BaseBall;

namespace ClawTarget {
// TODO(MinerBase): the shooter's claw body (its state, hook position and rope) is not built, so no
// shooter has a claw yet and the test finds none; it grabs once the claw exists.
inline void GrabTest(BaseBall*) {}
}  // namespace ClawTarget
