#pragma once
// One node of a ladder (the temple ladder and the balloon panels): its passed mark and its win
// and loss animations.
#include "core/Timer.h"
#include "platform/engine/Component.h"

class EventLongItem : public plat::Component {
public:
    // The content y position that brings this node into view (set from the template's layout).
    float centered = 0;

    void SetIsComplete(bool isActive);
    virtual void Win();
    virtual void Lose();
    virtual float GetItemPosY() const { return centered < 0 ? centered : 0; }
    bool IsComplete() const;

protected:
    TimerHandle m_WinTimer, m_LoseTimer;
};
