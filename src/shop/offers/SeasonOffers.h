#pragma once
// The offers with a look of their own: the weekend offer (its own entrance and a count-down it
// runs itself), the Christmas gift packs (three packs and an all-pack, each its own purchase)
// and the race offer of the miner ranking event or the Christmas race.
#include <functional>
#include <vector>

#include "shop/offers/OfferPanel.h"

class AssetContainer;

class WeekendPromotionPanelData : public IUIData {
public:
    explicit WeekendPromotionPanelData(QVOPSItem item, std::function<void()> action = {},
                                       std::function<void()> closeAction = {})
        : qvopsItem(std::move(item)), m_Action(std::move(action)), m_CloseAction(std::move(closeAction)) {}
    QVOPSItem qvopsItem;
    std::function<void()> m_Action;
    std::function<void()> m_CloseAction;
};

class WeekendPromotionPanel final : public OfferPanel {
public:
    void OnClickBuy();
    void OnClickClose() override;
    long long endTime() const { return m_EndTime; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override { clockTask = TimerHandle(); }
    void SetEffActive(bool active) override;

private:
    void UpdateClock(int step);
    std::vector<PromotionPropItem*> ShowItemList;
    std::function<void()> m_Action, m_CloseAction;
    long long m_EndTime = 0;
};

class ChristmasGiftPackPanelData final : public OfferPacksData {
public:
    using OfferPacksData::OfferPacksData;
};

class ChristmasGiftPackPanel final : public OfferPanel {
public:
    // A percentage off as the Chinese texts write it: "25" gives "7" (tenths paid), any text
    // that is not a number stays as it is.
    static std::string ChangeChinaString(const std::string& text);
    void OnClickBuy(int listIndex);
    void OnClickClose() override;
    void RefreshPerSecond(const EventType::RefreshPerSecond&);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void AddListener() override;
    void RemoveListener() override { UnRegisterAll(); }

private:
    std::vector<std::vector<AssetContainer*>> gitLists;
    std::shared_ptr<ChristmasGiftPackPanelData> data;
    bool setUI = false;
    std::string percent_offString;
    int m_SpineReg = 0;
};

enum class MinerActivityType : int { Miner = 0, Christmas = 1 };

class MinerPromotionPanelData : public IUIData {
public:
    MinerPromotionPanelData(QVOPSItem item, MinerActivityType t) : qvopsItem(std::move(item)), type(t) {}
    QVOPSItem qvopsItem;
    MinerActivityType type = MinerActivityType::Miner;
};

// The gold and Christmas races' offer: their lists' offer button, and their showing without a
// better place, open it (Miner / Christmas) with the item of pop_mainMiner / pop_mainChristmas23.
class MinerPromotionPanel final : public OfferPanel {
public:
    void OnClickBuy();
    void OnClickClose() override;
    MinerActivityType type() const { return m_Type; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    std::vector<PromotionPropItem*> ShowItemList;
    MinerActivityType m_Type = MinerActivityType::Miner;
};
