#pragma once
// Two timers of the level-end sweep; nothing sets them, so releasing finds none.
#include "core/Timer.h"
#include "level/elements/BaseElement.h"

class EndingElement final : public BaseElement {
public:
    explicit EndingElement(GameData* playerData);
    void Release();

    TimerHandle disClearTimer;
    TimerHandle stepClearTimer;
};
