#pragma once
// A checkpoint box of the snow ladder: the temple box with its own look while unclaimed, its
// contents tip at "TipPosition", its open animation, and a claim through the reward panel that
// grants the contents once the panel completes.
#include "events/views/EventLongBox.h"

class EventChristmasBox final : public EventLongBox {
public:
    void SetRewardType() override;
    void OnClickBox() override;
    void OnClickHand() override;
    void GetReward(std::function<void()> getCallback) override;
    void BoxEff() override;

private:
    TimerHandle m_SoundTimer;
};
