/*
 * Moves the player's skill level, which the SDK holds, up or down after each level and asks the
 * SDK for a level's difficulty. SuccessCount and SetSuccessCount are the path to that value; the
 * successCount field only carries an older saved value until OnEnter hands it over. OnEnter also
 * builds the strategy table that GetToleranceStrategyConfig searches by the current theme and
 * level. UseAsset reports boosters with weights from a second config table.
 */
#include "app/DifficultyControl.h"

#include <algorithm>
#include <cmath>

#include "app/AssetDataMgr.h"
#include "app/ConfigLimits.h"
#include "app/LevelDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ToleranceStrategyInfoConfig.h"
#include "level/LevelManager.h"
#include "platform/engine/Debug.h"

namespace {
// TargetType values of the level file.
constexpr int kClearAll = 0, kLiving = 1, kBoss = 2, kCollect = 3;
}  // namespace

int DifficultyControl::SuccessCount() {
    return QuvaneSDK::GetSkillLevel();
}
void DifficultyControl::SetSuccessCount(int skill) {
    QuvaneSDK::SetSkillLevel(skill);
}

void DifficultyControl::OnEnter() {
    // The table is not part of the saved record, so it is rebuilt whenever the manager is loaded
    // or created.
    levelStrategylConfigs.clear();
    for (const auto& row : ToleranceStrategyConfig::Instance().dataArray) {
        // A row outside the range names no level (and its key would overflow): skipped.
        if (row.theme < 0 || row.theme > ConfigLimits::MaxStrategyTheme || row.level < 0 ||
            row.level > ConfigLimits::MaxStrategyLevel) {
            plat::Debug::LogError("ToleranceStrategyConfig id " + std::to_string(row.id) + ": theme " +
                                  std::to_string(row.theme) + ", level " + std::to_string(row.level) +
                                  " outside 0.." + std::to_string(ConfigLimits::MaxStrategyTheme) + ", 0.." +
                                  std::to_string(ConfigLimits::MaxStrategyLevel) + "; row skipped");
            continue;
        }
        // The config counts from 1 and the map from 0, so theme 1, level 1 is stored under {0, 0}.
        // When two rows name the same level, the later one replaces the earlier.
        levelStrategylConfigs[{row.theme - 1, row.level - 1}] = row;
    }
    // Zero means nothing is left to hand over. Clearing the field after the transfer keeps a later
    // load from overwriting the SDK's newer skill, once this record has been saved.
    if (successCount != 0) {
        SetSuccessCount(successCount);
        successCount = 0;
    }
}

int DifficultyControl::GetDifficulty(int theme, int levelCount) const {
    return QuvaneSDK::GetLevelDifficulty(LevelManager::GetLevelIndex(theme, levelCount));
}

const ToleranceStrategyConfigData* DifficultyControl::GetToleranceStrategyConfig() const {
    auto it = levelStrategylConfigs.find({_curLevelTheme, _curLevelIndex});
    // A level without its own row uses the row of the first level; null comes back only when that
    // is missing too. The pointer leads into the map, so it must not be kept across a rebuild in
    // OnEnter.
    if (it == levelStrategylConfigs.end()) it = levelStrategylConfigs.find({0, 0});
    return it != levelStrategylConfigs.end() ? &it->second : nullptr;
}

void DifficultyControl::ReturningPlayers() {
    if (const auto* row = ToleranceStrategyInfoConfig::GetData(ToleranceStrategyInfo_key::returnPlayer))
        simpleLevelCount = std::max(simpleLevelCount, row->levelCount);
}

void DifficultyControl::PaidPlayers() {
    if (const auto* row = ToleranceStrategyInfoConfig::GetData(ToleranceStrategyInfo_key::payingPlayers))
        simpleLevelCount = std::max(simpleLevelCount, row->levelCount);
}

void DifficultyControl::Success() {
    // A negative skill is first lifted to 0, so a win after losses starts at 1: -3 becomes 1,
    // while 4 becomes 5.
    SetSuccessCount(std::max(SuccessCount(), 0));
    SetSuccessCount(SuccessCount() + 1);
}

void DifficultyControl::Fail(bool isActiveExit) {
    // Leaving a level on purpose passes an empty gap, since the level state is not needed for that
    // case.
    Fail(isActiveExit, isActiveExit ? GoalGap{} : ReadGoalGap());
}

void DifficultyControl::Fail(bool isActiveExit, const GoalGap& gap) {
    DataMgrBase<LevelDataMgr>::Instance()->SetStreakCount(0);
    // A loss wipes out a positive skill but keeps a negative one: 4 becomes 0, -2 stays -2. This
    // and the streak reset also apply to leaving on purpose; the extra step down further on does
    // not.
    SetSuccessCount(std::min(SuccessCount(), 0));
    if (isActiveExit) return;
    float x = gap.remaining, t = gap.total;
    switch (gap.targetType) {
        case kClearAll:
        case kLiving:
        case kCollect:
            break;
        case kBoss:
            // Boss levels are judged by the health left, not by a percentage, so they return
            // before the ratio below.
            if (gap.bossHp >= 3) SetSuccessCount(SuccessCount() - 1);
            return;
        default:
            return;
    }
    // Without a total there is no ratio to take, and the division would not give a usable number.
    if (t == 0.0f) return;
    // The percentage left is rounded up before the test, so anything above 10 percent counts as
    // far: 21 of 200 is 10.5, becomes 11 and lowers the skill, while 20 of 200 does not.
    float r = std::ceil(100.0f * x / t);
    if (r >= 11.0f) SetSuccessCount(SuccessCount() - 1);
}

void DifficultyControl::UseAsset(AssetType assetType, int resCount) {
    // Boosters used during an unlimited period are not reported at all.
    if (AssetDataMgr::GetAssetData(assetType).GetSurplusUnlimitedTime() >= 1) return;
    using K = ToleranceStrategyInfo_key;
    // An asset without a weight key, or whose row is missing, is still reported, with a value of
    // 0.
    int k = -1;
    switch (assetType) {
        case AssetType::PaintBucket:
            k = static_cast<int>(K::paintBucket);
            break;
        case AssetType::ColorBomb:
            k = static_cast<int>(K::colorBomb);
            break;
        case AssetType::Hammer:
            k = static_cast<int>(K::hammer);
            break;
        case AssetType::Drill:
            k = static_cast<int>(K::drill);
            break;
        case AssetType::AimLine:
            k = static_cast<int>(K::aimLine);
            break;
        case AssetType::Landmine:
            k = static_cast<int>(K::landmine);
            break;
        case AssetType::ThreeBombs:
            k = static_cast<int>(K::threeBombs);
            break;
        default:
            break;
    }
    int value = 0;
    if (k >= 0)
        if (const auto* row = ToleranceStrategyInfoConfig::GetData(k))
            value = static_cast<int>(row->value * static_cast<float>(resCount));
    QuvaneSDK::onLevelUse("", value, 0);
}
