#pragma once
// The snow ladder: the temple ladder's window with the snow's art, nodes and boxes, its own
// follow-up offer, the snowman avatar at the end, and no lives offer of its own.
#include "events/views/EventLongWindow.h"

class EventChristmasWindowData : public EventLongWindowData {
public:
    using EventLongWindowData::EventLongWindowData;
};

class EventChristmasWindow final : public EventLongWindow {
protected:
    const LadderStyle& Style() const override;
    EventLongItem* AddItem(plat::GameObject& go) override;
    EventLongBox* AddBox(plat::GameObject& go) override;
    void OnInit() override;
};
