#pragma once
// What the adaptive difficulty needs on the device (saved under "g4"). The publisher SDK keeps
// the player's skill level and answers which difficulty mode each level plays; after each level
// the skill is raised (win) or lowered (loss, more when the player was far from the goal), and
// boosters used are reported with the weights of the tolerance tables.
#include <map>
#include <utility>

#include "app/DataMgrBase.h"
#include "app/configs/ToleranceStrategyConfig.h"

enum class AssetType : int;
enum class TargetType : int;

class DifficultyControl : public DataMgrBase<DifficultyControl> {
public:
    enum class Difficulty : int { Simple = 0, Normal = 1, Difficulty = 2, C_one = 3 };

    // How far a lost level was from its goal, read from the level state.
    struct GoalGap {
        int targetType = 0;   // a TargetType value
        float remaining = 0;  // x: balls left, seconds still to survive, counts still to collect
        float total = 0;      // t: all balls, seconds to survive, counts asked for
        int bossHp = 0;
    };

    int _curLevelIndex = 0;
    int _curLevelTheme = 0;
    int _difficulty = 0;
    int successCount = 0;
    int coinUse = 0;
    int simpleLevelCount = 0;
    std::map<std::pair<int, int>, ToleranceStrategyConfigData> levelStrategylConfigs;  // not saved

    static int SuccessCount();
    static void SetSuccessCount(int skill);

    int GetDifficulty(int theme, int levelCount) const;
    const ToleranceStrategyConfigData* GetToleranceStrategyConfig() const;
    void ReturningPlayers();
    void PaidPlayers();
    void Success();
    // After a lost level (false) or a life lost by leaving a level (true).
    void Fail(bool isActiveExit);
    void Fail(bool isActiveExit, const GoalGap& gap);
    void UseAsset(AssetType assetType, int resCount);

    // The gap of the local player's level.
    static GoalGap ReadGoalGap();

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DifficultyControl, key, _curLevelIndex, _curLevelTheme,
                                                _difficulty, successCount, coinUse, simpleLevelCount)

protected:
    void OnEnter() override;
};
