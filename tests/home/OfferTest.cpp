// Remote offers reaching their views, and the offer
// grant rule with the sequence around a purchase or video.
#include <memory>

#include "HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/QVOPSItem.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "hud/RewardPannel.h"
#include "platform/sdk/OpsItemState.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Text.h"
#include "shop/ActivityManager.h"
#include "shop/OfferGrant.h"
#include "shop/OperateTool.h"
#include "shop/SavingPotManager.h"

namespace {
using Entries = plat::OpsItemState::TextMap;

// Builds an item around its own state object, so two items in a test share nothing. The infos
// choose the view and the items are the rewards. Tests that need more, such as an end time or a
// failing action, set it afterwards through state().
QVOPSItem Item(Entries infos, Entries items = {}, std::string action = "inApp",
               std::string node = "pop_main") {
    auto s = std::make_shared<plat::OpsItemState>();
    s->node = std::move(node);
    s->ID = "offer_1";
    s->ACTION = std::move(action);
    s->PRICE = "1.99";
    s->infos = std::move(infos);
    s->items = std::move(items);
    return QVOPSItem(s);
}

// Adds one for each ops_show event in the log. The log keeps growing during a test, so callers
// take a count first and compare with it.
int ShowReports() {
    int n = 0;
    for (const auto& e : plat::PublisherSdk::Events()) n += e.name == "ops_show";
    return n;
}

class OfferTest : public HomeFixture {
protected:
    // Both managers keep state between calls, such as the notBuiltCount and the saved piggy bank
    // item. They are reset here so that the next test starts from zero, and before the base
    // fixture is torn down.
    void TearDown() override {
        ActivityManager::ResetInstance();
        SavingPotManager::ResetInstance();
        HomeFixture::TearDown();
    }
    // Tests read this before and after a grant and compare the difference, so they don't depend on
    // how much the player starts with.
    static int Count(AssetType t) { return AssetDataMgr::GetAssetData(t).count(); }
};
}  // namespace

TEST_F(OfferTest, OnlyThePopupNodesAreDispatched) {
    // Walks through the whole enum, so a newly added node is expected to be refused until its
    // number is put in the condition below.
    for (int v = 0; v < QVCOPSNodeCount; ++v) {
        const bool want =
            v == 88 || v == 89 || v == 113 || (v >= 116 && v <= 122) || v == 125 || (v >= 127 && v <= 129);
        EXPECT_EQ(ActivityManager::IsPopNode(static_cast<QVCOPSNode>(v)), want) << v;
    }
    const QVOPSItem item = Item({{"UI", "removeads"}});
    // The item itself would open RemoveadsPanel, as the next test shows, so the refusal comes from
    // the node alone.
    EXPECT_FALSE(ActivityManager::Instance().PromotionPop(QVCOPSNode::ps_revive, item));
    EXPECT_EQ(ActivityManager::Instance().notBuiltCount(), 0) << "a refused node reaches no view";
}

TEST_F(OfferTest, TheItemsUiInfoNamesItsView) {
    struct Case {
        Entries infos;
        // The number of coin entries given to the item. It matters for the plain promotion views,
        // where three rewards still fit the small panel and four need the large one.
        int rewards;
        const char* action;
        std::string view;
    };
    // One UI text can lead to several views. coinLimited gives LikeGamePanel with the rateGame
    // action, but with inApp the reward count decides: three give PromotionMinPanel, four give
    // PromotionPanel.
    const Case cases[] = {
        {{{"UI", "removeads"}}, 0, "rateGame", "RemoveadsPanel"},  // tested before the action style
        {{{"UI", "coinLimited"}}, 0, "rateGame", "LikeGamePanel"},
        {{{"UI", "dailyLogin"}}, 0, "inApp", "DailySignInPanel"},
        {{{"UI", "limitTime_video"}}, 0, "video", "AdsReward"},
        {{{"UI", "jungleOffer"}}, 0, "inApp", "DayPromotionPanel"},
        {{{"UI", "turntable_free"}}, 0, "free", "TurntablePanel"},
        {{{"UI", "coinLimited"}}, 3, "inApp", "PromotionMinPanel"},
        {{{"UI", "coinLimited"}}, 4, "inApp", "PromotionPanel"},
        {{{"UI", "free_coin"}}, 0, "inApp", ""},
        {{{"UI", "balloon_free"}}, 0, "inApp", ""},
        {{{"time", "30"}}, 0, "inApp", ""},
        {{{"UI", "Removeads"}}, 0, "inApp", "PromotionMinPanel"},  // compared exactly
    };
    for (const Case& c : cases) {
        Entries items;
        // Entries are appended as a list, so the same key may repeat and three coin entries count
        // as three rewards.
        for (int i = 0; i < c.rewards; ++i) items.emplace_back("coin", "10");
        EXPECT_EQ(ActivityManager::ViewFor(Item(c.infos, items, c.action)), c.view) << c.infos[0].second;
    }
}

TEST_F(OfferTest, TheLadderIsRefusedWhenFinishedAndTheKeepScoreOfferOpensItsPanel) {
    const int shown = ShowReports();
    auto& am = ActivityManager::Instance();
    // The ladder offer is refused after five videos and opens its panel before.
    QVOPSItem ladder = Item({{"UI", "video_ladderCoin"}}, {}, "video");
    // The count of videos is stored as text, and the later call replaces it: 5 is refused, 4 still
    // passes.
    ladder.SaveExtraParams("5");
    EXPECT_FALSE(am.PromotionPop(QVCOPSNode::pop_main, ladder));
    EXPECT_FALSE(UIManager::Instance().IsOpen("LadderVideoPanel"));
    ladder.SaveExtraParams("4");
    EXPECT_TRUE(am.PromotionPop(QVCOPSNode::pop_main, ladder));
    EXPECT_TRUE(UIManager::Instance().IsOpen("LadderVideoPanel"));
    // Still zero although one call was refused, so a refusal is not counted as a view that could
    // not be built.
    EXPECT_EQ(am.notBuiltCount(), 0);
    UIManager::Instance().CloseUI(UIManager::Instance().FindView("LadderVideoPanel"));
    EXPECT_GT(ShowReports(), shown) << "the ladder reported its display";
    // The star race's keep-score offer opens its panel, which reports its display.
    const int before = ShowReports();
    QVOPSItem keep = Item({{"UI", "starRace_keepScore"}}, {}, "video");
    // Both end times lie an hour ahead, so the offer is still running when it is dispatched.
    keep.state()->outsideEndTime = plat::PublisherSdk::UtcTime() + 3600;
    keep.state()->endTime = keep.state()->outsideEndTime;
    EXPECT_TRUE(am.PromotionPop(QVCOPSNode::pop_main, keep));
    EXPECT_TRUE(UIManager::Instance().IsOpen("StarRankingMultiplePanel"));
    EXPECT_EQ(am.notBuiltCount(), 0);
    EXPECT_GT(ShowReports(), before);
    UIManager::Instance().CloseUI(UIManager::Instance().FindView("StarRankingMultiplePanel"));
}

TEST_F(OfferTest, ThePiggyBankAndTheTimedSalesActWithoutAView) {
    int shows = 0;
    // Adds m_open itself, so an event that does not open the bank leaves the total as it is.
    auto reg = TypeEventSystem::Register<EventType::SavingPotShow>(
        this,
        std::function<void(const EventType::SavingPotShow&)>([&](const auto& e) { shows += e.m_open; }));
    const QVOPSItem piggy = Item({{"UI", "piggy"}, {"coin_max", "1500"}});
    // With coin_max at 1500, these are an empty bank, one being filled and a full one. The bank is
    // shown through the event, so PromotionPop returns false for all three.
    for (int progress : {0, 700, 1500}) {
        PlayerDataMgr::Instance()->savingPotProgress = progress;
        EXPECT_FALSE(ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_main, piggy));
    }
    EXPECT_EQ(shows, 2) << "empty and full banks show, a filling one does not";
    // The manager keeps the item it was offered. This has to hold before the ID is read, so a
    // failure stops the test here.
    ASSERT_TRUE(SavingPotManager::Instance().qvopsItem);
    EXPECT_EQ(SavingPotManager::Instance().qvopsItem->ID, "offer_1");

    // A sale ending in two hours asks for its reminder an hour before, even when refused; the
    // push schedule keeps no such reminder, so nothing is scheduled.
    QVOPSItem rainbow = Item({{"UI", "rainbow"}}, {}, "inApp");
    rainbow.state()->endTime = plat::PublisherSdk::UtcTime() + 7200;
    EXPECT_FALSE(ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_main, rainbow));
    EXPECT_TRUE(plat::PublisherSdk::Pushes().empty());
}

TEST_F(OfferTest, TheGrantRuleGrantsCountsAndSpansAndSkipsABrokenEntry) {
    const int coins = Count(AssetType::Coin), hammers = Count(AssetType::Hammer);
    const int energy = Count(AssetType::GainBallClip);
    // One entry for each path through the rule: plain counts, a count that is not a number, time
    // spans, an unknown name and the advert switch.
    const Entries entries = {{"coin", "50"},    {"hammer", "249"},  {"drill", "x3"},  {"life", "7200"},
                             {"energy", "300"}, {"aimLine", "250"}, {"mystery", "5"}, {"u_ad_state", "1"}};
    const std::vector<int> got = OperateTool::GrantRewards(entries, QVCResGetFrom::iap);
    // The result is flat, three numbers per granted entry: asset type, 1 for a time span or 0 for
    // a count, then the amount. The drill's "x3" leaves no triple, yet the entries after it are
    // still granted. The unknown "mystery" becomes type 1, the coin. u_ad_state adds no triple and
    // shows in removeAds instead. The amount alone does not make a span: aimLine's 250 is one,
    // energy's 300 is not.
    EXPECT_EQ(got, (std::vector<int>{1, 0, 50, 12, 0, 249, 0, 1, 7200, 29, 0, 300, 20, 1, 250, 1, 0, 5}));
    // 50 from the coin entry and 5 from "mystery", which is paid out in coins.
    EXPECT_EQ(Count(AssetType::Coin), coins + 55);
    EXPECT_EQ(Count(AssetType::Hammer), hammers + 249);
    EXPECT_EQ(Count(AssetType::GainBallClip), energy + 300);
    // A lower bound, because the span may already be running down: 7200 seconds were granted and
    // ten are allowed for. The same margin turns aimLine's 250 into 240.
    EXPECT_GE(AssetDataMgr::GetAssetData(AssetType::Life).GetSurplusUnlimitedTime(), 7190);
    EXPECT_GE(AssetDataMgr::GetAssetData(AssetType::AimLine).GetSurplusUnlimitedTime(), 240);
    EXPECT_TRUE(plat::PublisherSdk::User().removeAds);

    // The plain conversion marks the same spans and fails as a whole on a bad count.
    EXPECT_EQ(OperateTool::ConversionRewards({{"box_ID", "2"}, {"colorBall", "600"}, {"coin", "100000"}}),
              (std::vector<int>{30, 0, 2, 120, 1, 600, 1, 0, 100000}));
    // The text starts with a digit but is not a whole number from end to end, so it is refused.
    // GrantRewards skips such an entry, while this conversion throws and returns no list.
    EXPECT_THROW(OperateTool::ConversionRewards({{"coin", "1e3"}}), std::invalid_argument);
    // Here the advert switch does become a triple, one of type 1 with amount 1, unlike in
    // GrantRewards.
    EXPECT_EQ(OperateTool::ConversionRewards({{"u_ad_state", "1"}}), (std::vector<int>{1, 0, 1}));
}

TEST_F(OfferTest, APurchaseGrantsShowsTheRewardPanelAndHoldsTheCoinBarUntilItCloses) {
    OpenHome();
    Frames(40);
    ResPanel* bar = MainExplorePanel::MainCoinResPanel;
    ASSERT_NE(bar, nullptr);
    // The bar's text is kept apart from the stored coins, because the two differ while the reward
    // panel is open.
    const std::string shownBefore = bar->CountText()->text();
    const int coins = Count(AssetType::Coin);
    int refreshes = 0, actions = 0, closes = 0;
    auto reg = TypeEventSystem::Register<EventType::PromotionIconRefresh>(
        this, std::function<void(const EventType::PromotionIconRefresh&)>([&](const auto&) { ++refreshes; }));

    QVOPSItem failing = Item({{"UI", "limitTime"}}, {{"coin", "500"}});
    failing.state()->actionFails = true;
    OfferGrant::Buy(failing, {[&] { ++actions; }, [&] { ++closes; }, {}});
    Frames(10);
    EXPECT_EQ(Count(AssetType::Coin), coins) << "a failed purchase grants nothing";
    // The three counters can only rise, so a sum of zero means that neither step ran and no icon
    // refresh was sent.
    EXPECT_EQ(actions + closes + refreshes, 0);

    int panelCloses = 0;
    // Records the bar's flag at the moment of the callback. Read at the end of the test, it would
    // be true whichever came first.
    bool countingAtClose = false;
    OfferGrant::Steps steps{[&] { ++actions; }, [&] { ++closes; }, {}, {}};
    steps.rewardClosed = [&] {
        ++panelCloses;
        countingAtClose = bar->isUpdateUI;
    };
    OfferGrant::Buy(Item({{"UI", "limitTime"}}, {{"coin", "500"}, {"hammer", "2"}}), steps);
    Frames(10);
    // The coins are already in the player's data while the bar still shows the old number. Only
    // the display waits for the panel.
    EXPECT_EQ(Count(AssetType::Coin), coins + 500);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(refreshes, 1);
    RewardPannel* panel = UIManager::Instance().GetOpenView<RewardPannel>().Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panelCloses, 0) << "the offer's after-panel step waits for the panel";
    EXPECT_EQ(bar->CountText()->text(), shownBefore) << "held while the reward panel shows";
    // At most 20 rounds of 30 frames, so a panel that does not close ends in a failed check
    // instead of a hang. The view is looked up again after the frames, since it may have closed
    // during them.
    for (int i = 0; i < 20 && UIManager::Instance().IsOpen<RewardPannel>(); ++i) {
        Frames(30);
        if (RewardPannel* p = UIManager::Instance().GetOpenView<RewardPannel>().Get())
            Tap(p->GetGameObject("background"));
    }
    // Follows the highest number the bar shows while it counts up. The final text alone would miss
    // a bar that ran past the total and was then corrected.
    int shownMax = 0;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        shownMax = std::max(shownMax, std::stoi(bar->CountText()->text()));
    }
    EXPECT_EQ(shownMax, Count(AssetType::Coin)) << "the bar counted the coins twice";
    EXPECT_FALSE(UIManager::Instance().IsOpen<RewardPannel>());
    EXPECT_EQ(panelCloses, 1);
    EXPECT_TRUE(countingAtClose) << "the bar counts again before the after-panel step";
    EXPECT_TRUE(bar->isUpdateUI);
    EXPECT_EQ(bar->CountText()->text(), std::to_string(Count(AssetType::Coin)));
}

TEST_F(OfferTest, TheMainPopupListIsAskedWithTheLastLossReadOnce) {
    struct Case {
        MainFailType fail;
        const char* want;
    };
    // Running out of steps and reaching the end ask for the same list, "A"; quitting asks for "B".
    for (const Case& c : {Case{MainFailType::None, ""}, Case{MainFailType::NoStep, "A"},
                          Case{MainFailType::ToEnd, "A"}, Case{MainFailType::Quit, "B"}}) {
        LevelManager::Instance().mainFail = c.fail;
        EXPECT_EQ(MainExplorePanel::PopConditionText(), c.want);
        // Reading the condition also clears the stored loss, so a caller that needs the text twice
        // has to keep it.
        EXPECT_EQ(LevelManager::Instance().mainFail, MainFailType::None);
        EXPECT_EQ(MainExplorePanel::PopConditionText(), "") << "read once";
    }
}

// The sign-in popup of a new day: its one opening is one show against the item's daily cap and
// one line in the analytics log.
TEST_F(OfferTest, TheDailySignInReportsOneShowPerOpening) {
    // 86400 seconds make the next day. The clock moves and the log is cleared before the home
    // window opens, so the popup belongs to the new day and reports from earlier are not counted.
    plat::PublisherSdk::SetTimeOffset(plat::PublisherSdk::TimeOffset() + 86400);
    plat::PublisherSdk::ClearEvents();
    OpenHome();
    // The popup comes up by itself some frames after the window, so the test waits for it, up to
    // 200 frames.
    for (int i = 0; i < 200 && !UIManager::Instance().IsOpen("DailySignInPanel"); ++i) Frames(1);
    ASSERT_TRUE(UIManager::Instance().IsOpen("DailySignInPanel"));
    // Further frames give a second report time to reach the log, where the count below would find
    // it.
    Frames(30);
    int shows = 0;
    for (const auto& e : plat::PublisherSdk::Events())
        shows += e.name == "ops_show" && e.params.value("id", "") == "dailyLogin_1";
    EXPECT_EQ(shows, 1);
}
