#pragma once
// The single-offer panels that share one shape: the day offer ("day", "jungleOffer"), and the
// bird and desert event offers, which may first show an upgrade item's price and discount and
// count them down to the offer's own in twenty steps. Only the offer is ever sold.
#include <functional>
#include <optional>

#include "app/configs/ConfigKeys.h"
#include "shop/offers/OfferPanel.h"

class DayPromotionPanelData : public IUIData {
public:
    DayPromotionPanelData(QVOPSItem item, std::function<void()> action = {}, std::optional<QVOPSItem> up = {},
                          std::function<void()> closeAction = {}, bool freeRevive = false)
        : qvopsItem(std::move(item)),
          m_Action(std::move(action)),
          UPqvopsItem(std::move(up)),
          m_CloseAction(std::move(closeAction)),
          m_FreeRevive(freeRevive) {}
    QVOPSItem qvopsItem;
    std::function<void()> m_Action;
    std::optional<QVOPSItem> UPqvopsItem;
    std::function<void()> m_CloseAction;
    bool m_FreeRevive = false;
};
class EventPromotionPanelData final : public DayPromotionPanelData {
    using DayPromotionPanelData::DayPromotionPanelData;
};
class EventDesertPromotionPanelData final : public DayPromotionPanelData {
    using DayPromotionPanelData::DayPromotionPanelData;
};

class UpgradeOfferPanel : public OfferPanel {
public:
    void OnClickBuy();
    void OnClickClose() override;

protected:
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

    virtual std::vector<int> GridSizes() const = 0;
    virtual const char* GridPath(int size) const = 0;
    virtual const char* InAnimation() const = 0;
    virtual void ShowTexts(const DayPromotionPanelData& d) = 0;
    virtual bool HoldsCoins() const = 0;
    virtual bool ClosesAfterReward() const = 0;

    std::vector<std::vector<PromotionPropItem*>> grids;
    std::function<void()> m_Action, m_CloseAction;
    bool m_FreeRevive = false;
};

class DayPromotionPanel final : public UpgradeOfferPanel {
public:
    void UpdateTime(const EventType::RefreshPerSecond&);

protected:
    void OnInit() override;
    void AddListener() override;
    void RemoveListener() override { UnRegisterAll(); }
    std::vector<int> GridSizes() const override { return {4, 5, 6, 8, 9}; }
    const char* GridPath(int size) const override;
    const char* InAnimation() const override { return "xincuxiao_In"; }
    void ShowTexts(const DayPromotionPanelData& d) override;
    bool HoldsCoins() const override { return true; }
    bool ClosesAfterReward() const override { return false; }
};

// The bird and desert event offers.
class EventOfferPanel : public UpgradeOfferPanel {
public:
    // One step of the price count-down: the shown price text and discount after step i (0..19).
    struct PriceSteps {
        std::string currency;
        float upValue = 0, step = 0;
        int off = 1, soldOff = 0;
    };
    static PriceSteps Plan(const std::string& upPrice, int upOff, const std::string& soldPrice, int soldOff);
    static std::string StepPrice(const PriceSteps& p, int i);

protected:
    std::vector<int> GridSizes() const override { return {6, 7}; }
    const char* GridPath(int size) const override {
        return size == 6 ? "Content/propSixTrans" : "Content/propSevenTrans";
    }
    const char* InAnimation() const override { return "xiaoniaocuxiao_In"; }
    void ShowTexts(const DayPromotionPanelData& d) override;
    bool HoldsCoins() const override { return false; }
    bool ClosesAfterReward() const override { return true; }
    virtual Language_Key TitleKey() const = 0;
    virtual bool MasksInput() const = 0;
    void PlayAni(const QVOPSItem& up);
    void AniStep(int i);

    std::optional<QVOPSItem> UPqvopsItem;
    PriceSteps m_Plan;
    std::string m_FinalPrice;
    int m_Step = 0;
    // The discount the badge shows while it counts up (its text reads "42%").
    int m_ShownOff = 0;
    TimerHandle m_FinalTask;
};

class EventPromotionPanel final : public EventOfferPanel {
protected:
    void OnInit() override;
    Language_Key TitleKey() const override { return Language_Key::Event_bird_WildOfferTitle; }
    bool MasksInput() const override { return false; }
};

class EventDesertPromotionPanel final : public EventOfferPanel {
protected:
    void OnInit() override;
    Language_Key TitleKey() const override;
    bool MasksInput() const override { return true; }
};
