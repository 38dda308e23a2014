#pragma once
// The open record of the lives panel: whether a level starts once lives are back, whether the
// lost level is played again, the chapter and level the player is heading for, and what the
// lose panel's retry does after a refill.
#include <functional>

class LevelInfo;

#include "ui/IUIData.h"

class LifePanelData : public IUIData {
public:
    bool autoStartGame = false;
    bool isReplayGame = false;
    int curTheme = 0;
    LevelInfo* levelInfo = nullptr;
    std::function<void()> buyCompleteFunc;
};
