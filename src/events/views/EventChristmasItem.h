#pragma once
// One node of the snow ladder: the temple node with the snow's win and break animations and sounds,
// and a scroll position measured against the height of the interface root.
#include "events/views/EventLongItem.h"

class EventChristmasItem final : public EventLongItem {
public:
    void Win() override;
    void Lose() override;
    float GetItemPosY() const override;
};
