#pragma once
// Whether a race's round is over and its result waits for the player (circus and mining races).
enum class ActivityState : int { normal = 0, be_settled = 1 };
