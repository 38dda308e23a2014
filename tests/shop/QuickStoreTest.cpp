// Every tap that lacks coins reaches the quick coin store and comes back: a coin pack bought
// there, its success popup closed, the store closes by itself and the tap is completed (the
// lives refill, the coin revive, a booster in the level, a challenge start).
#include "../hud/AppBootFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QuvaneSDK.h"
#include "home/LifePanel.h"
#include "hud/ContinuePanel.h"
#include "hud/GameLosePanel.h"
#include "hud/LoseBannerTips.h"
#include "level/elements/SkillElement.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/PublisherSdk.h"
#include "rankings/MinerRankingDataMgr.h"
#include "shop/BuyPropPanel.h"
#include "shop/BuySuccessPanel.h"
#include "shop/MainShopPanel.h"
#include "shop/ShopItem.h"
#include "shop/ShopPanel.h"
#include "ui/UIRoot.h"

namespace {
AssetData& Asset(AssetType t) {
    return AssetDataMgr::GetAssetData(t);
}

// Every test follows one path: set the coins below the price, tap the paying button once, let
// BuyFirstRowInStore buy a pack, then check the balance and the effect of that first tap. No test
// taps the button again, so whatever happens after the store closes was completed by the purchase.
// The first pack shown is worth 1000 coins in these tests, which is where the 1000 in the balances
// comes from.
class QuickStore : public AppBoot {
protected:
    // The store is open for `need` coins: buys its first row shown (the cheapest pack that
    // covers the need), closes the success popup and waits for the store to close by itself.
    void BuyFirstRowInStore(int need) {
        // An ASSERT here ends only this helper, not the test that called it, so one failed step
        // can bring further failures from the caller's own checks.
        ShopPanel* store = WaitOpen<ShopPanel>(300);
        ASSERT_NE(store, nullptr) << "the tap did not reach the quick store";
        MainShopPanel* page = store->mainShopPanel();
        ASSERT_NE(page, nullptr);
        // The store is told the shortfall, not the price: for 900 coins with 100 held, needCoin is
        // 800. This must be read before the purchase changes the balance.
        EXPECT_EQ(page->needCoin, need - Asset(AssetType::Coin).count());
        const auto rows = page->ActiveRows();
        ASSERT_FALSE(rows.empty());
        const int coins = rows.front()->cointCount;
        EXPECT_GT(coins, page->needCoin) << "the first row shown covers the need";
        ASSERT_TRUE(Tap(rows.front()->transform()->Find("buy_btn")->gameObject()));
        BuySuccessPanel* popup = WaitOpen<BuySuccessPanel>(120);
        ASSERT_NE(popup, nullptr);
        // The purchase is not finished until this popup is closed; the store is expected to leave
        // only afterwards, without a tap of its own.
        ASSERT_TRUE(Tap(popup->GetGameObject("Content/close_btn")));
        ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<ShopPanel>(); }, 120), 0)
            << "the store stays open although the player can pay";
    }
};
}  // namespace

TEST_F(QuickStore, TheLivesRefillShortOfCoinsRefillsOnceAPackIsBought) {
    // The test handles the continue offer by hand, so automatic declining is turned off before the
    // boot.
    ResultElement::autoDeclineContinue = false;
    BootIntoFirstLevel();
    Result()->GMFail();
    ContinuePanel* offer = WaitOpen<ContinuePanel>(600);
    ASSERT_NE(offer, nullptr);
    // The close button may appear later than its panel. The result of the wait is ignored because
    // a button that never came would fail the tap below.
    TicksUntil([offer] { return offer->GetGameObject("Content/close_btn")->activeSelf(); }, 200);
    ASSERT_TRUE(Tap(offer->GetGameObject("Content/close_btn")));
    GameLosePanel* lose = WaitOpen<GameLosePanel>(600);
    ASSERT_NE(lose, nullptr);
    // Both amounts are set only now, just before the start tap: no lives leads that tap to the
    // lives panel, and 100 coins cannot pay the 900 for a refill.
    Asset(AssetType::Life).SetCount(0);
    Asset(AssetType::Coin).SetCount(100);
    ASSERT_TRUE(Tap(lose->GetGameObject("Content/btn_layout/start_btn")));
    LifePanel* lives = WaitOpen<LifePanel>(600);
    ASSERT_NE(lives, nullptr);
    ASSERT_TRUE(Tap(lives->GetGameObject("Content/life_more/buy_btn")));
    BuyFirstRowInStore(900);
    // 200 coins remain: the pack is credited once and the refill charged once. A second charge or
    // a lost one would change the sum.
    EXPECT_EQ(Asset(AssetType::Coin).count(), 100 + 1000 - 900);
    EXPECT_EQ(Asset(AssetType::Life).count(), Asset(AssetType::Life).GetMaxCount());
    // The refill also carries on the start tapped on the lose panel, so the level must run again
    // without another tap there.
    ASSERT_GT(
        TicksUntil([] { return LevelPlaying() && GameData::MyGameData()->StateEquals("playing"); }, 3000), 0);
}

TEST_F(QuickStore, TheCoinReviveShortOfCoinsRevivesOnceAPackIsBought) {
    ResultElement::autoDeclineContinue = false;
    BootIntoLevel(12);
    Result()->GMFail();
    ContinuePanel* offer = WaitOpen<ContinuePanel>(600);
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->price, 900);
    Asset(AssetType::Coin).SetCount(100);
    ASSERT_TRUE(Tap(offer->GetGameObject("Content/Content/Bottom/buy_btn")));
    // The tap alone must not revive: the count stays at 0 until the pack is paid for, then rises
    // by exactly one.
    EXPECT_EQ(Result()->revivedCount, 0);
    BuyFirstRowInStore(900);
    EXPECT_EQ(Result()->revivedCount, 1);
    EXPECT_EQ(Asset(AssetType::Coin).count(), 100 + 1000 - 900);
    ASSERT_GT(TicksUntil([] { return GameData::MyGameData()->StateEquals("playing"); }, 3000), 0);
}

TEST_F(QuickStore, AnEmptyBoosterInTheLevelIsBoughtThroughTheStoreAndUsed) {
    BootIntoLevel(13);
    // With no booster in stock the tap opens the buy panel instead of using one, and with no coins
    // the buy panel in turn has to go to the store.
    Asset(AssetType::ColorBomb).SetCount(0);
    Asset(AssetType::Coin).SetCount(0);
    plat::Transform* prop = UIRoot::Instance()->transform()->Find("ViewRoot/GameWindow/bottom/prop_2");
    ASSERT_NE(prop, nullptr);
    ASSERT_TRUE(Tap(prop->gameObject()));
    BuyPropPanel* panel = WaitOpen<BuyPropPanel>(120);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->price, 700);
    // The level must be paused while the player shops.
    EXPECT_EQ(GameController::g_GameState, GameState::Pausing);
    ASSERT_TRUE(Tap(panel->GetGameObject("Content/buy_btn")));
    BuyFirstRowInStore(700);
    EXPECT_FALSE(UIManager::Instance().IsOpen<BuyPropPanel>());
    EXPECT_EQ(Asset(AssetType::Coin).count(), 1000 - 700);
    // Three bought, one spent by the tap the purchase completed.
    EXPECT_EQ(Asset(AssetType::ColorBomb).count(), 2);
    // The booster is already being released when the store has closed, so the player need not tap
    // it a second time.
    EXPECT_TRUE(GameData::MyGameData()->m_SkillElement->isReleasing);
}

TEST_F(QuickStore, AChallengeStartShortOfCoinsStartsOnceAPackIsBought) {
    BootIntoFirstLevel();
    Asset(AssetType::Coin).SetCount(0);
    // Today's free play of the mining race is spent, so this start costs coins.
    ASSERT_NE(MinerRankingDataMgr::Instance(), nullptr);
    // Stamping the free play with the current time marks it as used today.
    MinerRankingDataMgr::Instance()->freePlayTime = QuvaneSDK::UTGetUtcTime();
    LevelInfo* info = LevelManager::Instance().GetLevelInfo(LevelType::Theme, 0, 0);
    UIManager::Instance().OpenUI<GameStartPanel>(
        std::make_shared<GameStartPanelData>(LevelType::MinerChallenge, 0, info, false, nullptr));
    GameStartPanel* start = WaitOpen<GameStartPanel>();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(Tap(start->GetGameObject("Content/start_btn")));
    // With no coins held, the shortfall is the whole challenge cost.
    BuyFirstRowInStore(GameStartPanel::kChallengeCost);
    EXPECT_EQ(Asset(AssetType::Coin).count(), 1000 - GameStartPanel::kChallengeCost);
    EXPECT_FALSE(UIManager::Instance().IsOpen<GameStartPanel>());
    // A closed start panel alone would not prove a start; the level type shows that the mining
    // challenge replaced the level booted first.
    EXPECT_EQ(LevelManager::Instance().playingLevelType, LevelType::MinerChallenge);
}
