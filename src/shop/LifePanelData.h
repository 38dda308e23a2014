#pragma once
// The open record of the lives panel: whether a level starts once lives are back, the chapter
// and level the player is heading for, and what to do when it closes.
#include <functional>

class LevelInfo;

#include "ui/IUIData.h"

class LifePanelData : public IUIData {
public:
    bool isAutoStart = false;
    bool isReplay = false;
    int theme = 0;
    LevelInfo* levelInfo = nullptr;
    std::function<void()> callback;
};
