#include "shop/OfferGrant.h"

#include <utility>

#include "app/QVCResGetFrom.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "hud/RewardPannel.h"
#include "shop/OperateTool.h"
#include "ui/ResPanel.h"

void OfferGrant::Buy(QVOPSItem item, Steps steps) {
    QVOPSItem copy = item;
    item.ActionClick([copy, steps = std::move(steps)](bool ok) {
        if (ok) OnPurchased(copy, QVCResGetFrom::iap, steps);
    });
}

void OfferGrant::Watch(QVOPSItem item, Steps steps) {
    QVOPSItem copy = item;
    item.ActionClick([copy, steps = std::move(steps)](bool ok) {
        if (ok) OnVideoWatched(copy, steps);
    });
}

std::vector<int> OfferGrant::OnPurchased(const QVOPSItem& item, QVCResGetFrom reason, const Steps& steps) {
    return Run(item, reason, true, steps);
}

std::vector<int> OfferGrant::OnVideoWatched(const QVOPSItem& item, const Steps& steps) {
    return Run(item, QVCResGetFrom::video, false, steps);
}

std::vector<int> OfferGrant::Run(const QVOPSItem& item, QVCResGetFrom reason, bool holdCoins,
                                 const Steps& steps) {
    if (holdCoins)
        if (ResPanel* bar = MainExplorePanel::MainCoinResPanel) bar->isUpdateUI = false;
    SoundManager::PlayAudioEffect("BuySuccess");
    std::vector<int> rewards = OperateTool::GrantRewards(item, reason);
    if (steps.action) steps.action();
    if (steps.closePanel) steps.closePanel();
    // The counter counts again; the coins flying into it bring it to the stored amount.
    std::function<void()> done = [holdCoins, closed = steps.rewardClosed] {
        if (holdCoins)
            if (ResPanel* bar = MainExplorePanel::MainCoinResPanel) bar->isUpdateUI = true;
        if (closed) closed();
    };
    RewardPannel::Open(rewards, RewardPannelData::E_RewardType::Purchase, reason, std::move(done));
    TypeEventSystem::Send(EventType::PromotionIconRefresh{});
    if (steps.granted) steps.granted(rewards);
    return rewards;
}
