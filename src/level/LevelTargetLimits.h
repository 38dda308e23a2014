#pragma once
// The values a level's targets and collecting scene objects may carry, by kind: the loader
// refuses a file outside them, and the HUD sizes what it keeps for a target from these, never
// from the level's own value.
namespace LevelTargetLimits {
// A survival target's seconds, the waves a multi-wave target shows (a track's own plan and at
// most 100 waves after it), and the coins a reward level pays for each cleared ball.
constexpr int MaxSurvivalSeconds = 3600;
constexpr int MaxWaves = 101;
constexpr int MaxRewardPerBall = 100;
// The sailing time of a drift ship (seconds): its stepping stones are laid along it.
constexpr float MaxSailingSeconds = 60.0f;

struct ValueRange {
    int lo = 0, hi = 0;
};
// The values a target of the given kind may carry; any other kind takes a count's range.
ValueRange TargetValueRange(int type);
}  // namespace LevelTargetLimits
