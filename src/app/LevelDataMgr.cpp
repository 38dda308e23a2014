/*
 * Keeps level progress and deals out replay levels for the league round. RandomEndless picks one
 * of three pools by weight, takes a random entry out of it and holds it in currentRandomLevel,
 * which blocks further draws until ClearLevel. RebuildPools fills the pools from the theme table
 * once all three are empty, leaving out boss, coin and guide levels.
 */
#include "app/LevelDataMgr.h"

#include <algorithm>
#include <set>

#include "app/DataManager.h"
#include "app/configs/GlobalConfig.h"
#include "app/configs/GuideCompelConfig.h"
#include "app/configs/GuidePanelConfig.h"
#include "app/configs/ThemeConfig.h"
#include "core/EngineRandom.h"
#include "core/SRandom.h"
#include "level/GameData.h"
#include "level/LevelManager.h"

void LevelDataMgr::SetStreakCount(int value) {
    _streakCount = value;
    maxStreakCount = std::max(maxStreakCount, value);
}

int LevelDataMgr::passLevelFromTheme() const {
    // Matched by the theme field, not by position; no matching record reads as 0 levels passed.
    for (const auto& t : data.themeDatas)
        if (t.theme == currentTheme) return t.passLevel;
    return 0;
}

bool LevelDataMgr::PopGuide(int level) {
    const auto& rows = GuidePanelConfig::Instance().dataArray;
    return std::any_of(rows.begin(), rows.end(), [level](const auto& r) { return r.level == level; });
}

bool LevelDataMgr::CompelGuide(int level) {
    const auto& rows = GuideCompelConfig::Instance().dataArray;
    return std::any_of(rows.begin(), rows.end(), [level](const auto& r) { return r.level == level; });
}

void LevelDataMgr::ClearLevel() {
    FiveLevel.clear();
    NineLevel.clear();
    OtherLevel.clear();
    currentRandomLevel.theme = -1;
}

void LevelDataMgr::RebuildPools() {
    const auto& themes = ThemeConfig::Instance().dataArray;
    std::set<std::pair<int, int>> excluded;
    for (size_t t = 0; t < themes.size(); ++t) {
        // The table's indexes count from 1 while k below counts from 0, hence the minus one.
        for (int b : themes[t].bossIndex) excluded.emplace(static_cast<int>(t), b - 1);
        for (int c : themes[t].coinIndex) excluded.emplace(static_cast<int>(t), c - 1);
    }
    const auto* levelCount = GlobalConfig::GetData(Global_Key::Level_Count);
    auto [lastTheme, lastIndex] = LevelManager::GetThemeAndIndex(levelCount ? levelCount->value_int : 0);
    int p = LevelManager::CurrentPlusPassLevel();
    int before = 0;
    for (int id = 0; id <= lastTheme; ++id) {
        int count = 0;
        if (id == lastTheme)
            count = lastIndex;
        else if (id < static_cast<int>(themes.size()))
            count = themes[static_cast<size_t>(id)].maxLevel;
        if (count <= 0) continue;
        for (int k = 0; k < count; ++k) {
            int n = before + k + 1;
            // n is the level's number across all themes, counted from 1. With p = 200 and the
            // default bounds, 100 to 149 pass; below p = 151 nothing does.
            if (n < MinLevel || n > p - MaxLevel - 1) continue;
            if (excluded.count({id, k}) != 0 || PopGuide(n) || CompelGuide(n)) continue;
            // The last digit picks the pool: 109 goes to NineLevel, 115 to FiveLevel, 112 to
            // OtherLevel.
            auto& pool = n % 10 == 9 ? NineLevel : n % 10 == 5 ? FiveLevel : OtherLevel;
            pool.emplace_back(id, k);
        }
        before += count;
    }
}

std::optional<RandomLevel> LevelDataMgr::RandomEndless() {
    return RandomEndless(GameData::g_Random);
}

std::optional<RandomLevel> LevelDataMgr::RandomEndless(SRandom& random) {
    if (currentRandomLevel.theme != -1) return std::nullopt;
    if (FiveLevel.empty() && NineLevel.empty() && OtherLevel.empty()) RebuildPools();
    // Four of the ten entries mean FiveLevel, four NineLevel and two OtherLevel.
    static constexpr int kWeights[] = {5, 5, 5, 5, 9, 9, 9, 9, 1, 1};
    int w = kWeights[EngineRandom::Range(0, 10)];
    std::vector<RandomLevel>* pool = w == 5 ? &FiveLevel : w == 9 ? &NineLevel : &OtherLevel;
    if (pool->empty()) {
        pool = !FiveLevel.empty() ? &FiveLevel : !NineLevel.empty() ? &NineLevel : &OtherLevel;
        if (pool->empty()) return std::nullopt;
    }
    int j = random.Range(0, static_cast<int32_t>(pool->size()));
    currentRandomLevel = (*pool)[static_cast<size_t>(j)];
    // Taken out so that it can't come up again until the pools are rebuilt.
    pool->erase(pool->begin() + j);
    return currentRandomLevel;
}

void LevelDataMgr::Initialize() {
    auto old = DataManager::GetOldLevelData();
    data = old ? *old : LevelData{};
    currentTheme = DataManager::GetIntData(DataInt::CurrentTheme, 0);
}

void LevelDataMgr::OnEnter() {
    // A round beyond the first lifts a cupCount that is still 1 or less: RoundLevel 4 with
    // cupCount 1 gives 4.
    if (RoundLevel > 1 && cupCount <= 1) cupCount = RoundLevel;
}
