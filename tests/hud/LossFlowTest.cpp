// A lost level in the booted app: the lose banner, the revive offer (free, then for coins at a
// rising price), declining it into the lose panel and home, play again without lives through
// the lives panel, and the saved data at each step.
#include <gtest/gtest.h>

#include <vector>

#include "AppBootFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/PlayerDataSaver.h"
#include "home/LifePanel.h"
#include "home/MainExplorePanel.h"
#include "home/MainWindow.h"
#include "hud/ContinuePanel.h"
#include "hud/DialogueBubbletTips.h"
#include "hud/GameLosePanel.h"
#include "hud/GameSuccessPanel.h"
#include "hud/LoseBannerTips.h"
#include "hud/PropRewardsPanel.h"
#include "platform/ui/Text.h"
#include "shop/ShopPanel.h"

namespace {
int Lives() {
    return AssetDataMgr::GetAssetData(AssetType::Life).count();
}
int Coins() {
    return AssetDataMgr::GetAssetData(AssetType::Coin).count();
}

class LossFlow : public AppBoot {
protected:
    // Loses the playing level and waits for the revive offer; records whether the banner came first.
    ContinuePanel* LoseToOffer() {
        Result()->GMFail();
        bannerSeen = TicksUntil([] { return UIManager::Instance().IsOpen<LoseBannerTips>(); }, 120) > 0;
        if (bannerSeen) banner = UIManager::Instance().GetOpenView<LoseBannerTips>().Get()->ShownPicture();
        ContinuePanel* offer = WaitOpen<ContinuePanel>(600);
        // The close button shows a moment after the offer opens.
        TicksUntil([offer] { return offer && offer->GetGameObject("Content/close_btn")->activeSelf(); }, 200);
        return offer;
    }
    bool bannerSeen = false;
    std::string banner;
};
}  // namespace

TEST_F(LossFlow, AnEarlyLevelIsRevivedForFreeAndPlaysOnToAWin) {
    ResultElement::autoDeclineContinue = false;
    BootIntoFirstLevel();
    const int steps = Result()->remainStep;
    ContinuePanel* offer = LoseToOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(bannerSeen);
    // A forced loss names no reason: the banner shows the chain-at-the-end picture.
    EXPECT_EQ(banner, "ToEnd");
    EXPECT_EQ(GameController::g_GameState, GameState::Pausing);
    EXPECT_EQ(PlayerDataMgr::Instance()->revivedCount, 1) << "the first loss of the attempt counts";
    // Level 1: the free revive stands in for the coin one.
    EXPECT_TRUE(offer->GetGameObject("Content/Content/Bottom/relFree_btn")->activeSelf());
    EXPECT_FALSE(offer->GetGameObject("Content/Content/Bottom/buy_btn")->activeSelf());
    ASSERT_TRUE(Tap(offer->GetGameObject("Content/Content/Bottom/relFree_btn")));
    EXPECT_FALSE(UIManager::Instance().IsOpen<ContinuePanel>());
    EXPECT_EQ(Result()->revivedCount, 1);
    EXPECT_EQ(Result()->remainStep, steps + 10);
    EXPECT_FALSE(GameData::MyGameData()->Result().has_value());
    ASSERT_GT(TicksUntil([] { return GameData::MyGameData()->StateEquals("playing"); }, 3000), 0);
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);
    EXPECT_EQ(Lives(), 5) << "a revive costs no life";

    devtools::AutoPlayer::Install();
    ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<GameSuccessPanel>(); }, 60000), 0);
    EXPECT_TRUE(GameData::MyGameData()->Result().value_or(false));
    EXPECT_EQ(Lives(), 5);
}

TEST_F(LossFlow, ALaterLevelRevivesForRisingCoinsThenByVideoAndDecliningRevealsTheVideoFirst) {
    ResultElement::autoDeclineContinue = false;
    BootIntoLevel(12);
    ASSERT_EQ(LevelManager::Instance().PlayingPlusLevel(), 12);
    const char* buy = "Content/Content/Bottom/buy_btn";
    const char* video = "Content/Content/Bottom/free_btn";
    ContinuePanel* offer = LoseToOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->GetGameObject("Content/Content/Bottom/relFree_btn")->activeSelf());
    EXPECT_TRUE(offer->GetGameObject(buy)->activeSelf());
    EXPECT_FALSE(offer->GetGameObject(video)->activeSelf()) << "the video waits for the first decline";
    EXPECT_EQ(offer->price, 900);
    // Too few coins: the quick coin store opens over the offer; closed without buying, nothing
    // is spent and the level stays lost and paused under the offer.
    AssetDataMgr::GetAssetData(AssetType::Coin).SetCount(100);
    ASSERT_TRUE(Tap(offer->GetGameObject(buy)));
    ShopPanel* store = WaitOpen<ShopPanel>(300);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(Tap(store->GetGameObject("close_btn")));
    ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<ShopPanel>(); }, 120), 0);
    offer = WaitOpen<ContinuePanel>(300);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(UIManager::Instance().IsOpen<ContinuePanel>());
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Result()->revivedCount, 0);

    AssetDataMgr::GetAssetData(AssetType::Coin).SetCount(3000);
    ASSERT_TRUE(Tap(offer->GetGameObject(buy)));
    EXPECT_EQ(Coins(), 2100);
    EXPECT_EQ(Result()->revivedCount, 1);
    EXPECT_EQ(Result()->revivedOneType, 1) << "coins while a video was on offer";
    ASSERT_GT(TicksUntil([] { return GameData::MyGameData()->StateEquals("playing"); }, 3000), 0);

    // Second loss: the next price; the first decline swaps the coin button for the video.
    offer = LoseToOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->price, 1900);
    ASSERT_TRUE(Tap(offer->GetGameObject("Content/close_btn")));
    EXPECT_TRUE(UIManager::Instance().IsOpen<ContinuePanel>());
    EXPECT_FALSE(offer->GetGameObject(buy)->activeSelf());
    EXPECT_TRUE(offer->GetGameObject(video)->activeSelf());
    ASSERT_TRUE(Tap(offer->GetGameObject(video)));
    ASSERT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<ContinuePanel>(); }, 120), 0);
    EXPECT_EQ(Result()->revivedCount, 2);
    EXPECT_EQ(Coins(), 2100) << "the video revive is free";
    ASSERT_GT(TicksUntil([] { return GameData::MyGameData()->StateEquals("playing"); }, 3000), 0);

    // Third loss, declined twice: the level fails and the lose panel follows.
    offer = LoseToOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->price, 2900);
    ASSERT_TRUE(Tap(offer->GetGameObject("Content/close_btn")));
    ASSERT_TRUE(Tap(offer->GetGameObject("Content/close_btn")));
    ASSERT_NE(WaitOpen<GameLosePanel>(600), nullptr);
    EXPECT_EQ(Lives(), 4);
}

TEST_F(LossFlow, DecliningFailsTheLevelOnceAndTheLosePanelLeadsHome) {
    ResultElement::autoDeclineContinue = false;
    BootIntoFirstLevel();
    ContinuePanel* offer = LoseToOffer();
    ASSERT_NE(offer, nullptr);
    const int saves = PlayerDataSaver::SaveCount();
    ASSERT_TRUE(Tap(offer->GetGameObject("Content/close_btn")));
    GameLosePanel* lose = WaitOpen<GameLosePanel>(600);
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(Lives(), 4) << "the settled loss costs one life";
    EXPECT_GT(PlayerDataSaver::SaveCount(), saves) << "the spent life is saved";
    EXPECT_EQ(GameData::MyGameData()->Result(), std::optional<bool>(false));
    auto* title = lose->GetComponent<plat::Text>("Content/title_text");
    ASSERT_NE(title, nullptr);
    EXPECT_NE(title->text().find("1"), std::string::npos);

    ASSERT_TRUE(Tap(lose->GetGameObject("Content/close_btn")));
    ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<MainWindow>(); }, 600), 0);
    EXPECT_FALSE(UIManager::Instance().IsOpen<GameLosePanel>());
    EXPECT_FALSE(UIManager::Instance().IsOpen<ContinuePanel>());
    EXPECT_EQ(Lives(), 4) << "leaving a settled loss takes no second life";
    // The loss (run to the end) is read once by the home screen's popup detection.
    EXPECT_EQ(MainExplorePanel::lastPopCondition, "A");
    EXPECT_EQ(LevelManager::Instance().mainFail, MainFailType::None);

    plat::Application::NotifyQuit();
    Restart();
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(PlayerDataMgr::Instance()->revivedCount, 1);
}

TEST_F(LossFlow, PlayAgainWithoutLivesRefillsForCoinsAndRestartsTheLevel) {
    ResultElement::autoDeclineContinue = false;
    BootIntoFirstLevel();
    ContinuePanel* offer = LoseToOffer();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(Tap(offer->GetGameObject("Content/close_btn")));
    GameLosePanel* lose = WaitOpen<GameLosePanel>(600);
    ASSERT_NE(lose, nullptr);
    AssetDataMgr::GetAssetData(AssetType::Life).SetCount(0);
    AssetDataMgr::GetAssetData(AssetType::Coin).SetCount(1000);
    ASSERT_TRUE(Tap(lose->GetGameObject("Content/btn_layout/start_btn")));
    LifePanel* lives = WaitOpen<LifePanel>(600);
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->State(), 0);
    ASSERT_TRUE(Tap(lives->GetGameObject("Content/life_more/buy_btn")));
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Lives(), AssetDataMgr::GetAssetData(AssetType::Life).GetMaxCount());
    // The refill hands back to play again, which starts the same level afresh.
    ASSERT_GT(
        TicksUntil([] { return LevelPlaying() && GameData::MyGameData()->StateEquals("playing"); }, 3000), 0);
    EXPECT_FALSE(UIManager::Instance().IsOpen<GameLosePanel>());
    EXPECT_FALSE(GameData::MyGameData()->Result().has_value());
    EXPECT_EQ(LevelManager::Instance().playingLevel, 0);
}

TEST(ContinuePanelRules, RevivePricesBombsAndTheFreeRevive) {
    const std::vector<int> costs{900, 1900, 2900};
    const int prices[] = {900, 1900, 2900, 3900, 4900};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(ContinuePanel::RevivePrice(costs, r), prices[r]) << r;
    EXPECT_EQ(ContinuePanel::RevivePrice({500}, 2), 2500);
    // An empty cost list is refused instead of read past its end.
    EXPECT_EQ(ContinuePanel::RevivePrice({}, 0), std::nullopt);
    EXPECT_EQ(ContinuePanel::RevivePrice({}, 3), std::nullopt);

    // Third attempt in a row: one bomb before the first revive, two before the second.
    EXPECT_EQ(ContinuePanel::BombCount(0, 3), 1);
    EXPECT_EQ(ContinuePanel::BombCount(1, 3), 2);
    EXPECT_EQ(ContinuePanel::BombCount(0, 2), 0);
    EXPECT_EQ(ContinuePanel::BombCount(0, 9), 3);

    struct Case {
        bool main;
        int level;
        bool firstFail, free, firstFailAfter;
    };
    for (const Case& c : {Case{true, 10, false, true, false}, Case{true, 12, true, true, true},
                          Case{true, 12, false, false, false}, Case{true, 16, true, false, false},
                          Case{false, 3, true, false, true}}) {
        bool firstFail = c.firstFail;
        EXPECT_EQ(ContinuePanel::FreeRevive(c.main, c.level, firstFail), c.free) << c.level;
        EXPECT_EQ(firstFail, c.firstFailAfter) << c.level;
    }
}

TEST(PrizeWheel, WeightsStepsAndSlots) {
    const std::vector<int> w{30, 20, 15, 15, 10, 10};
    EXPECT_EQ(PropRewardsPanel::Weights(w, false, false), w);
    EXPECT_EQ(PropRewardsPanel::Weights(w, true, false), (std::vector<int>{0, 20, 15, 15, 10, 10}));
    EXPECT_EQ(PropRewardsPanel::Weights(w, true, true), (std::vector<int>{0, 0, 15, 15, 10, 10}));
    // A weight list that does not hold six values is refused for equal weights, not read past.
    EXPECT_EQ(PropRewardsPanel::Weights({5, 5}, false, true), (std::vector<int>{1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(PropRewardsPanel::Weights({}, false, false), (std::vector<int>(6, 1)));
    for (int slot = 0; slot < 6; ++slot) {
        const int steps = PropRewardsPanel::StepsToLand(slot);
        EXPECT_GE(steps, 12) << slot;
        EXPECT_EQ(PropRewardsPanel::Index(steps), slot) << slot;
    }
    EXPECT_EQ(PropRewardsPanel::Index(-1), 5);
}

// A boss level lost while the boss still speaks its opening lines: their bubble closes with the
// level instead of staying over the revive offer, and the opening does not go on behind it.
TEST_F(LossFlow, ABossLevelLostDuringItsOpeningLinesClosesTheirBubble) {
    ResultElement::autoDeclineContinue = false;
    BootIntoLevel(10, false);
    ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<DialogueBubbletTips>(); }, 3000), 0);
    ASSERT_TRUE(GameData::MyGameData()->StateEquals("opening"));
    ContinuePanel* offer = LoseToOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(UIManager::Instance().IsOpen<DialogueBubbletTips>()) << "the boss's bubble lies over the offer";
    TicksUntil([] { return false; }, 400);
    EXPECT_FALSE(UIManager::Instance().IsOpen<DialogueBubbletTips>());
    EXPECT_TRUE(UIManager::Instance().IsOpen<ContinuePanel>());
    EXPECT_FALSE(GameData::MyGameData()->StateEquals("ready")) << "the ended opening went on";
}
