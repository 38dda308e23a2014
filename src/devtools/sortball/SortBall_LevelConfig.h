#pragma once
// A level of the sort-the-balls prototype: the cups in display order, each with its ball types
// from the bottom up (types start at 1).
#include <vector>

enum class E_GamePlay { None, Unknown };

struct SortBall_CupConfig {
    std::vector<int> balls;
};

struct SortBall_LevelConfig {
    std::vector<SortBall_CupConfig> cupConfigs;
    E_GamePlay e_GamePlay = E_GamePlay::None;
};
