#pragma once
// The premium subscription popup: three plan cards (week, month, six months), the selected
// plan's text, buy, restore, privacy, terms and help. A subscriber gets 30 minutes of unlimited
// lives and 1000 coins at once and then once per calendar day (the daily reward the explore
// page queues).
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/QVOPSItem.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class SubscriptionItem;

class SubscriptionPanelData : public IUIData {
public:
    explicit SubscriptionPanelData(std::optional<QVOPSItem> item) : qvopsItem(std::move(item)) {}
    std::optional<QVOPSItem> qvopsItem;
};

class SubscriptionPanel final : public BasePanel {
public:
    // 1800 s of unlimited lives and 1000 coins, as reward triples.
    static const std::vector<int>& Rewards();
    // The daily reward check of the explore page: a subscriber whose next reward time has come
    // gets the reward queued (granted when its turn comes, the next time set to the coming local
    // midnight). Returns whether it was queued.
    static bool GetSubscriptionDailyReward();
    // The UTC second of the local midnight after now.
    static int64_t NextRewardTime(int64_t now);

    void OnClickItem(int index);
    void OnClickBuy();
    void BtnRestore();
    void OnClickHelp();
    void OnClickClose() override;
    int selectIndex() const { return m_SelectIndex; }
    SubscriptionItem* Card(int i) const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    std::optional<QVOPSItem> qvopsItem;
    std::vector<QVOPSItem> itemList;
    std::vector<plat::Handle<SubscriptionItem>> m_ItemList;
    int m_SelectIndex = 1;
};
