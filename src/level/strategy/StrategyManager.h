#pragma once
// Turns each track's ball sections (fixed lists, single balls, runs, combos, fixed groups,
// covers) into the queue of balls the track pushes out, drawing every choice from the level's
// seeded generator and chaining the pieces so that neighbours differ in colour where possible.
#include <functional>
#include <optional>
#include <vector>

#include "core/BallVo.h"
#include "core/Singleton.h"

struct LevelInfo;
struct BallListIndex;

class StrategyManager : public Singleton<StrategyManager> {
public:
    using Group = std::vector<BallGenerator>;
    using AddStyleCall = std::function<void(BallStyle, int, const char*)>;

    void GenerateAllPathBallVo(const LevelInfo& levelInfo, std::vector<std::vector<BallVo>>& voStackList,
                               std::vector<BallListIndex>& ballListIndexs, const AddStyleCall& addStyleCall,
                               bool isInfiniteBall, int generateCount, int levelType = 0);
    // A colour drawn uniformly from ballStyles without excludeStyle; Orange without a draw when
    // the list is empty. When the exclusion leaves nothing the excluded colour is returned
    // (logged) instead of indexing an empty list.
    BallStyle RandomBallStyle(const std::vector<BallStyle>& ballStyles,
                              std::optional<BallStyle> excludeStyle);
    // Removes and returns one group of allList, preferring one whose ends differ from the limits.
    std::optional<Group> RandomList(std::vector<Group>& allList, std::optional<BallStyle> headLimit,
                                    std::optional<BallStyle> tailLimit);
    int RandomPoolIndex(const std::vector<std::vector<BallGenerator>>& norList, int count,
                        std::optional<int> excludeStyle);

    // Passes of one endless track stop after this many even when they add nothing (data that
    // only loops fixed balls that are not marked to loop would otherwise spin forever).
    static constexpr int MaxPassesPerTrack = 64;
};
