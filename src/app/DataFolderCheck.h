#pragma once
// Whether a data folder holds what every level needs: its templates and pictures (Assets/), the
// tables (Configs/), the level files (levels/) and the flights' templates (Scene/). A game whose
// data is incomplete says so at start and plays nothing, rather than playing levels without a
// shooter and charging lives for them.
#include <string>

class DataFolderCheck {
public:
    // "" when complete; else "the data folder <path> is incomplete: <folder>/ is missing".
    static std::string Problem(const std::string& dataPath);
};
