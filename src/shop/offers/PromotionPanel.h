#pragma once
// The generic offer popups of remote items whose look names no dedicated view: PromotionPanel
// (two rows of up to eight reward cells; also the one-time looks: a limited buy button with a
// ten-second count-down, and video buttons) and PromotionMinPanel (one row, fewer than four
// rewards). The look (title, texts, buttons) follows the item's "UI" info.
#include <functional>

#include "shop/offers/OfferPanel.h"

class PromotionPanelData : public IUIData {
public:
    explicit PromotionPanelData(QVOPSItem item, std::function<void()> action = {})
        : qvopsItem(std::move(item)), m_Action(std::move(action)) {}
    QVOPSItem qvopsItem;
    std::function<void()> m_Action;
};

class PromotionPanel final : public OfferPanel {
public:
    enum class PromotionType : int {
        DEFAULT = 0,
        HALLOWEEN = 1,
        WEEKEND = 2,
        THANKSGIVING = 3,
        NOVICE = 4,
        DAY = 5,
        streakBird = 6,
        ONETIME = 7,
        ONETIMEVIDEO = 8,
        ONETIME_Limit = 9,
        ONETIME_LimitVideo = 10,
    };
    void OnClickBuy();
    void OnClickVideo();
    void OnClickClose() override;
    PromotionType promotionType() const { return m_PromotionType; }
    int limitTime() const { return m_LimitTime; }
    long long endTime() const { return m_EndTime; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override { clockTask = TimerHandle(); }

private:
    void Look(const std::string& ui);
    void Tick(bool first);
    std::vector<PromotionPropItem*> propItemList, propDataItemList;
    PromotionType m_PromotionType = PromotionType::DEFAULT;
    long long m_EndTime = 0;
    int m_LimitTime = 0;
    std::function<void()> m_Action;
};

class PromotionMinPanel final : public OfferPanel {
public:
    void OnClickBuy();
    void OnClickClose() override;
    PromotionPanel::PromotionType promotionType() const { return m_PromotionType; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override { clockTask = TimerHandle(); }

private:
    std::vector<PromotionPropItem*> propItemList;
    PromotionPanel::PromotionType m_PromotionType = PromotionPanel::PromotionType::DEFAULT;
    long long m_EndTime = 0;
};
