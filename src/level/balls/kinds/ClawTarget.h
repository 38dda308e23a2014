#pragma once
// The claw's side of the claw-target kinds (rock, gold ball, Christmas box, fish, and the octopus
// for the cat claw): each tests itself against the thrown hook on every logic step, and the first
// one the hook meets leaves its chain and hangs on the claw.
class BaseBall;

namespace ClawTarget {
// Grabs `ball` onto the shooter's claw when the claw is throwing, catches this kind and its hook
// tip meets the ball; true when it did.
bool GrabTest(BaseBall* ball);
}  // namespace ClawTarget
