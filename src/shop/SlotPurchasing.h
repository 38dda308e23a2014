#pragma once
// The 60-second revive offer on a page of the offer strip: its clock counts the seconds down,
// then greys the buy button and, a second later, lets the strip move on. Bought, it grants the
// offer's rewards and revives the lost level once the reward panel closes.
#include <functional>
#include <optional>

#include "app/QVOPSItem.h"
#include "core/EventEnums.h"
#include "platform/engine/Component.h"

class SlotPurchasing final : public plat::ComponentT<SlotPurchasing> {
public:
    SlotPurchasing() = default;
    SlotPurchasing(const SlotPurchasing& o) : ComponentT(o) {}

    void Create();
    void SetInfo(const QVOPSItem& item, std::function<void()> action, FailType type,
                 std::function<void()> timeEnd);
    void OnClickBuy();
    void OnClickImageBuy();

    float endTime = 60;
    bool TimeOver() const;

    void Update(float dt) override;

private:
    void ClockStep();
    void SetText(const char* path, const std::string& text);

    std::optional<QVOPSItem> qvopsItem;
    std::function<void()> m_Action;
    std::function<void()> timeEndCall;
    FailType m_FailType = FailType::NoStep;
    bool m_Clock = false;
    bool m_EndPending = false;
    float m_Wait = 0;
    bool m_Created = false;
};
