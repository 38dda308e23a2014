#pragma once
// Building the next generation of a level's ball queues: the first one at level load, refills
// of endless supplies, and the later waves of a multi-wave level. Besides the queues (built by
// the sequence builder) it derives the level's colour lists, the guide panels of its special
// balls and the shooter's special body, and draws the configuration of ranking event levels
// from their difficulty tiers.
#include <vector>

class BallElement;
class GameData;
struct LevelInfo;

class BallWaves {
public:
    // Panel of the "no panel" mark (the boss panel doubles as it).
    static constexpr int NoPanel = 1;

    static void GenerateAllBallVo(BallElement& balls, bool isFirst);

    // The guide panel of a ball style (NoPanel when it has none) and of a cover (0..8).
    static int StylePanel(int style);
    static int CoverPanel(int obstacle);
    // Registers the panel of a style, or of its cover when `obstacle` is a cover number.
    static void SetGuideBall(BallElement& balls, int style, int obstacle);
    // The first qualifying special ball of a level picks the shooter's claw, cat or darts.
    static void SetTowerBaby(int style);

    // One draw from the difficulty tiers of a ranking event: the tier index `diffict` picks the
    // tier, `count` counts the picks, `pickFirst` takes entry 0 (a first mole entry), otherwise
    // `minIndex` is the lowest entry drawn. The index then climbs and, past the top tier,
    // alternates between the two highest. Null (nothing drawn) when the index is out of range.
    static const LevelInfo* DrawTier(const std::vector<std::vector<LevelInfo>>& tiers, int& diffict,
                                     int& count, bool pickFirst = false, int minIndex = 0);
    // The configuration the balls are made from: on a ranking-event level a set drawn from the
    // mode's tiers (the playing map takes its chain speed), otherwise the playing level itself.
    static LevelInfo* DrawRankingConfig(LevelInfo& playing);

    // The next-wave step of a multi-wave level, once every ball of the current wave is gone:
    // generates the next wave and pushes it in, or after the last wave lets the result check find
    // the level done. Runs `NextWaveDelayFrames` logic frames after the wave was cleared.
    static constexpr int NextWaveDelayFrames = 30;
    static void NextWave(GameData* data);
    // The number of waves of a level: its own plan and one per entry of the first track's list.
    static int WaveCount(const LevelInfo& level);
};
