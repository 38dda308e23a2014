#pragma once
// The player's level progress (saved under "f7"): the current theme, per-theme progress, the win
// streak and the league round, whose levels are replays of long-passed levels drawn from three
// pools.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/LevelData.h"

class SRandom;

class LevelDataMgr : public DataMgrBase<LevelDataMgr> {
public:
    int currentTheme = 0;
    LevelData data;
    std::vector<RandomLevel> FiveLevel;
    std::vector<RandomLevel> NineLevel;
    std::vector<RandomLevel> OtherLevel;
    RandomLevel currentRandomLevel;
    int MinLevel = 100;  // not saved
    int MaxLevel = 50;   // not saved
    int64_t RoundEndTime = 0;
    int RoundLevel = 0;
    int cupCount = 1;
    int winningCount = 0;
    int maxStreakCount = 0;
    int _streakCount = 0;

    int streakCount() const { return _streakCount; }
    void SetStreakCount(int value);
    int passLevelFromTheme() const;

    // Picks the next league-round level (pool by the engine's random, entry by the levels'
    // seeded generator); nothing when a level is already chosen or no level qualifies.
    std::optional<RandomLevel> RandomEndless();
    std::optional<RandomLevel> RandomEndless(SRandom& random);
    void ClearLevel();
    static bool PopGuide(int level);
    static bool CompelGuide(int level);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LevelDataMgr, key, currentTheme, data, FiveLevel, NineLevel,
                                                OtherLevel, currentRandomLevel, RoundEndTime, RoundLevel,
                                                cupCount, winningCount, maxStreakCount, _streakCount)

protected:
    void Initialize() override;
    void OnEnter() override;

private:
    void RebuildPools();
};
