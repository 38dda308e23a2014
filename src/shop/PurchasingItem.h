#pragma once
// One page of the offer strip: a plain offer (reward cells or a lives duration, its clock and
// price), the 60-second revive offer, a running event's offer, or the battle-pass page.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/QVOPSItem.h"
#include "core/EventEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "shop/PurchasingOpenType.h"

class EventData;
class EventPurchasing;
class PromotionPropItem;
class SlotPurchasing;

class PurchasingItem final : public plat::ComponentT<PurchasingItem> {
public:
    PurchasingItem() = default;
    PurchasingItem(const PurchasingItem& o) : ComponentT(o) {}

    // Binds the page's parts and its buttons; once, after the page is made.
    void Create();
    void SetInfo(std::optional<QVOPSItem> item, PurchasingOpenType openType, std::optional<QVOPSItem> ops,
                 FailType type, std::function<void(int)> timeEnd);
    void SetAni();
    void SetEffActive(bool) {}
    void SetCloseTreasure();
    void TimeEnd();
    void EventClose();
    void OnClickBuy();
    void OnClickTreasure();
    static std::string TimeFormat(int time);

    int nodeId = 0;
    int64_t endTime = 0;
    bool OneOpen = true;
    const std::optional<QVOPSItem>& item() const { return qvopsItem; }
    SlotPurchasing* slot() const { return m_SlotPurchasing.Get(); }
    EventPurchasing* eventWidget() const { return m_EventPurchasing.Get(); }
    // The layout shown: "treasure", "event", "slot", "life" or "cells" (tests and the app run).
    const std::string& Layout() const { return m_Layout; }

    void Update(float dt) override;

private:
    plat::GameObject* Part(const std::string& path) const;
    void SetText(const std::string& path, const std::string& text) const;
    void Show(const std::string& path, bool on) const;
    void PlainOffer();
    void FillCells(const std::vector<std::pair<std::string, std::string>>& entries);
    void StartClock();

    std::optional<QVOPSItem> qvopsItem, m_Ops;
    PurchasingOpenType m_OpenType = PurchasingOpenType::DEFAULT;
    FailType m_FailType = FailType::NoStep;
    std::function<void(int)> m_TimeEndCall;
    EventData* m_Event = nullptr;
    plat::Handle<SlotPurchasing> m_SlotPurchasing;
    plat::Handle<EventPurchasing> m_EventPurchasing;
    std::vector<plat::Handle<PromotionPropItem>> propDataItemList;
    std::string m_Layout;
    bool m_Created = false;
    bool m_Clock = false;
    float m_ClockWait = 0;
};
