#pragma once
// A checkpoint chest on the temple ladder: whether it is claimed, the tip of its contents, the
// unlock effect, and the claim through the chest panel that refills the event lives to three.
#include <functional>
#include <vector>

#include "app/configs/EventRewardsConfig.h"
#include "core/Timer.h"
#include "platform/engine/Component.h"

class EventData;

class EventLongBox : public plat::Component {
public:
    float centered = 0;
    EventRewardsConfigData m_data;
    std::vector<int> rewards;
    int m_ShowEventId = -1;
    std::function<void()> Callback;

    void Awake() override;
    void SetReward(const EventRewardsConfigData& data, const EventData& eventData);
    virtual void SetRewardType();
    bool isReward() const;
    int UpLevel() const;
    virtual void OnClickBox();
    virtual void OnClickHand();
    virtual void GetReward(std::function<void()> getCallback);
    virtual void BoxEff();
    void SetNormalState();
    float GetBoxPosY() const;
    bool HasRow() const { return m_HasRow; }

protected:
    EventData* Record() const;
    // Whether this box's checkpoint has been claimed (its level's reward is 2).
    bool Claimed() const;
    bool m_HasRow = false;
    TimerHandle m_EffTimer;
};
