#pragma once
// The one-time and limited-time offers of a single remote item: the one-time offer ("oneTime",
// closing asks for confirmation), the limited-time offer ("limitTime": earlier price, discount
// and a ten-second count-down after which the buy button turns grey) and the limited-time
// booster pack paid with coins ("limitTime_coin").
#include <functional>

#include "app/configs/ConfigKeys.h"
#include "shop/offers/OfferPanel.h"
#include "shop/offers/PromotionPanel.h"

class OneTimePromotionPanelData : public IUIData {
public:
    explicit OneTimePromotionPanelData(QVOPSItem item, std::function<void()> action = {},
                                       std::function<void()> closeAction = {})
        : qvopsItem(std::move(item)), m_Action(std::move(action)), m_CloseAction(std::move(closeAction)) {}
    QVOPSItem qvopsItem;
    std::function<void()> m_Action;
    std::function<void()> m_CloseAction;
};
class OneLimitTimePromotionPanelData final : public OneTimePromotionPanelData {
    using OneTimePromotionPanelData::OneTimePromotionPanelData;
};
class OneLimitTimeCoinPanelData final : public OneTimePromotionPanelData {
    using OneTimePromotionPanelData::OneTimePromotionPanelData;
};

// What the three members share: reward groups by count, the buy and grey buttons, the
// ten-second count-down, and the after-purchase steps.
class OneTimeOfferBase : public OfferPanel {
public:
    using PromotionType = PromotionPanel::PromotionType;
    virtual void OnClickBuy();
    void OnClickClose() override;
    PromotionType promotionType() const { return m_PromotionType; }
    float limitTime() const { return m_LimitTime; }
    // The count-down text of a time left ("10.0" and the seconds word).
    static std::string LimitText(float seconds);
    // One step of the count-down: limitTime less a tenth, floored to tenths in single precision.
    static float NextLimit(float limitTime);

protected:
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override { clockTask = TimerHandle(); }

    // How the member differs.
    virtual int MaxGroup() const = 0;
    virtual const char* BuyPath() const { return "Content/buyBtn"; }
    virtual void ShowPriceAndDiscount() = 0;
    virtual Language_Key Title() const = 0;
    virtual void AfterGrant(const std::vector<int>& rewards) = 0;
    // Starts the member's payment; on success AfterGrant runs.
    virtual void Pay();

    void StartClock(int waitMs, bool counts);
    void ClockStep();
    void CloseSelf();

    std::vector<std::vector<PromotionPropItem*>> groups;
    std::function<void()> m_Action, m_CloseAction;
    PromotionType m_PromotionType = PromotionType::DEFAULT;
    float m_LimitTime = 10;
};

class OneTimePromotionPanel final : public OneTimeOfferBase {
public:
    void OnClickClose() override;

protected:
    void OnInit() override;
    int MaxGroup() const override { return 8; }
    const char* BuyPath() const override { return "Content/OneTimeBtn"; }
    void ShowPriceAndDiscount() override;
    Language_Key Title() const override { return Language_Key::Discount_OnceSaleTitle; }
    void AfterGrant(const std::vector<int>& rewards) override;
};

class OneLimitTimePromotionPanel final : public OneTimeOfferBase {
protected:
    void OnInit() override;
    int MaxGroup() const override { return 9; }
    void ShowPriceAndDiscount() override;
    Language_Key Title() const override { return Language_Key::Discount_CountDownSale; }
    void AfterGrant(const std::vector<int>& rewards) override;
};

class OneLimitTimeCoinPanel final : public OneTimeOfferBase {
public:
    int coin() const { return m_Coin; }

protected:
    void OnInit() override;
    int MaxGroup() const override { return 1; }
    void ShowPriceAndDiscount() override;
    Language_Key Title() const override { return Language_Key::Discount_BoosterOffer; }
    void AfterGrant(const std::vector<int>& rewards) override;
    void Pay() override;

private:
    int m_Coin = 0;
};
