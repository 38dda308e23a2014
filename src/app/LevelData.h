#pragma once
// Level progress records inside the saved data; field names are the stored JSON names.
#include <nlohmann/json.hpp>
#include <vector>

class LevelItemData {
public:
    int score = 0;
    int star = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LevelItemData, score, star)
};

class LevelThemeData {
public:
    int theme = 0;
    int passLevel = 0;
    int totalStar = 0;
    std::vector<LevelItemData> levels;
    int isReward = 0;

    // The record of a level, lengthening the list as needed.
    LevelItemData& GetItemData(int level);
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LevelThemeData, theme, passLevel, totalStar, levels, isReward)
};

class LevelData {
public:
    std::vector<LevelThemeData> themeDatas;
    std::vector<LevelThemeData> eventDatas;

    // A new record: one empty theme record per theme of the game (Theme_Count).
    static LevelData CreateNew();
    LevelThemeData& ThemeData(int theme);
    LevelThemeData& EventData(int theme);
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LevelData, themeDatas, eventDatas)
};

// One level of the endless mode and of the league round; -1 means not set.
class RandomLevel {
public:
    int theme = -1;
    int LevelIndex = -1;
    RandomLevel() = default;
    RandomLevel(int t, int i) : theme(t), LevelIndex(i) {}
    bool operator==(const RandomLevel&) const = default;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RandomLevel, theme, LevelIndex)
};
