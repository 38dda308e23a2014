#pragma once
// A running event's offer on a page of the offer strip (the bird streak, the desert pyramid or
// the boss event): its banner and discount, and a tap that opens the event's offer panel.
#include <functional>
#include <optional>

#include "app/QVOPSItem.h"
#include "platform/engine/Component.h"

class EventData;

enum class EventState : int { None = 0, StreakBird = 1, Boss = 2, Pyramid = 3 };

class EventPurchasing final : public plat::ComponentT<EventPurchasing> {
public:
    EventPurchasing() = default;
    EventPurchasing(const EventPurchasing& o) : ComponentT(o) {}

    void Create();
    void SetInfo(const QVOPSItem& item, std::function<void()> action, EventState state);
    void OnClickBuy();
    void BuyActivity();
    void FreeRevive();

    EventState eventState = EventState::None;
    EventData* event() const { return m_Event; }

private:
    std::optional<QVOPSItem> qvopsItem;
    std::function<void()> m_Action;
    EventData* m_Event = nullptr;
    bool m_Created = false;
};
