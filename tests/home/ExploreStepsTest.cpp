// The explore page's open steps: the pass-level animation's mask, the weekly rank tip, the
// milestone and tutorial checks, the league round start, the condition text of the main popup
// list and the head and badge objects.
#include <memory>

#include "HomeFixture.h"
#include "app/Global.h"
#include "app/LevelDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/TeamDataMgr.h"
#include "core/EventType.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsTime.h"
#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "home/MainWindow.h"
#include "hud/RankingStartPanel.h"
#include "platform/sdk/OpsItemState.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/StarRankingDataMgr.h"
#include "rankings/WeeklyRankingDataMgr.h"
#include "shop/SavingPotManager.h"
#include "ui/CanvasMask.h"
#include "ui/PublicLableTips.h"
#include "ui/UIRoot.h"

namespace {
// Each test writes the data singletons directly, then calls one step of the explore page or sends
// the event it listens to, so no level is played. The singletons outlive a test, which is why the
// fixture reloads the changed records before and after each one. MaskOn and Seconds work as a pair
// for the timed steps: one reads the mask's MainExplore entry, the other moves the timers. Steps
// that queue work are judged by MainExplorePanel's static queue, which has to be cleared before a
// count means anything.
constexpr const char* kTop = "center/Content/Page2/MainExplorePanel/Conetent/CanvasOrder/Top/";

class ExploreStepsTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // Reloading comes after the base set-up, which points at the shipped data and unloads the
        // configs. In TearDown it comes before the base clean-up, while that setting is still in
        // place.
        Reload();
    }
    void TearDown() override {
        // The saving pot is dropped whole rather than reloaded, because a test hands it an item
        // built by hand.
        SavingPotManager::ResetInstance();
        Reload();
        HomeFixture::TearDown();
    }
    // The records these tests change, back to a fresh player's.
    static void Reload() {
        DataMgrBase<StarRankingDataMgr>::ReloadData();
        DataMgrBase<WeeklyRankingDataMgr>::ReloadData();
        DataMgrBase<RankingDataInfoMgr>::ReloadData();
        DataMgrBase<GuideManager>::ReloadData();
    }
    static bool MaskOn() {
        // A root without a mask object reads as mask off. The root itself must exist, which the
        // base set-up asserts.
        Canvas_Mask* m = UIRoot::Instance()->canvas_Mask();
        return m && m->IsSet(Canvas_Mask::E_MaskType::MainExplore);
    }
    static void Seconds(float s) {
        // Only the timer manager moves here; the engine does not tick, so work done per frame
        // stands still. Time passes in steps of 0.05 s, which must stay finer than the release
        // times being checked.
        for (float t = 0; t < s; t += 0.05f) TimerManager::Instance().Update(0.05f);
    }
    // The weekly board with the player at `rank` among four rows (-1: not on it).
    static WeeklyRankingDataMgr* Board(int rank) {
        WeeklyRankingDataMgr* w = WeeklyRankingDataMgr::Instance();
        // The board is marked open on every call, so a test that wants a closed one has to set the
        // state after calling Board.
        w->_isExpire = 0;
        w->_severRankingInfos.clear();
        for (int i = 0; i < 4; ++i) {
            WeeklyRankingInfoAndId row;
            // The player's row is the one carrying the player's own id. Rank 0 gives the player,
            // other1, other2, other3; rank -1 matches no index, so all four rows belong to others.
            row.playerId =
                i == rank ? PlayerDataMgr::Instance()->lumatraUserIdMD5() : "other" + std::to_string(i);
            w->_severRankingInfos.push_back(row);
        }
        return w;
    }
};
}  // namespace

TEST_F(ExploreStepsTest, ThePassLevelAnimationHoldsTheMaskForWhatItShows) {
    MainWindow* w = OpenHome();
    MainExplorePanel* page = w->explorePanel();
    ASSERT_NE(page, nullptr);
    page->PassLevelAnimation();
    EXPECT_FALSE(MaskOn()) << "nothing earned: the mask comes off at once";

    StarRankingDataMgr* star = StarRankingDataMgr::Instance();
    // Stars count as a step only through this record: the board is open and 4 stars wait in
    // addCount.
    star->_isExpire = 0;
    star->addCount = 4;
    page->PassLevelAnimation();
    // The stars are used up by the call itself, not at the end of the animation. The piggy bank's
    // call below therefore does not count them again.
    EXPECT_EQ(star->addCount, 0);
    EXPECT_TRUE(MaskOn());
    // The release is due at 1.15 s, so the mask is looked at just before, at 1.1 s, and just
    // after, at 1.2 s.
    Seconds(1.1f);
    EXPECT_TRUE(MaskOn()) << "one step shown: released after 1000 + 150 ms";
    Seconds(0.1f);
    EXPECT_FALSE(MaskOn());

    // The piggy bank's fill counts three steps; with no pig icon to tap, even a full bank
    // releases the mask, so the home screen is never left locked.
    SavingPotManager& pot = SavingPotManager::Instance();
    pot.qvopsItem = QVOPSItem(std::make_shared<plat::OpsItemState>());
    // The bank's size comes from the item's settings as text: with coin_max at 100, the progress
    // of 100 set below makes it full.
    pot.qvopsItem->state()->infos = {{"UI", "piggy"}, {"coin_max", "100"}};
    pot.isOpenSavingPot = true;
    pot.SacingPotAddCoin = 10;
    PlayerDataMgr::Instance()->savingPotProgress = 100;
    page->PassLevelAnimation();
    // Three steps release the mask at 1.0 + 3 * 0.15 = 1.45 s. The checks stand at 1.35 s and 1.55
    // s; a fourth step would move the release to 1.6 s and fail the second one.
    Seconds(1.0f + 3 * 0.15f - 0.1f);
    EXPECT_TRUE(MaskOn());
    Seconds(0.2f);
    EXPECT_FALSE(MaskOn());
}

TEST_F(ExploreStepsTest, TheWeeklyTipIsToldOncePerBetterRank) {
    OpenHome();
    struct Case {
        int rank, maxBefore;
        bool queued;
        int maxAfter;
    };
    // Ranks count from 0 and lower is better; maxRank keeps the best one told so far, -1 for none.
    // {0, 2} improves on 2, so a tip is queued and 0 is stored, while {2, 1} and {1, 1} bring
    // nothing new. Fourth place, {3, -1}, is not told even when nothing was told before, and
    // maxRank stays as it was.
    const Case cases[] = {
        {0, -1, true, 0}, {1, -1, true, 1},   {2, 1, false, 1},  {1, 1, false, 1},
        {0, 2, true, 0},  {3, -1, false, -1}, {-1, 2, false, 2},
    };
    for (const Case& c : cases) {
        WeeklyRankingDataMgr* w = Board(c.rank);
        w->maxRank = c.maxBefore;
        // Opening the home screen or the case before may have left actions in the queue; without
        // clearing, the count would include them.
        MainExplorePanel::ClearPassLevelAction();
        MainExplorePanel::Instance()->WeeklyRankTip();
        EXPECT_EQ(MainExplorePanel::PendingCount(), c.queued ? 1u : 0u) << c.rank << " after " << c.maxBefore;
        EXPECT_EQ(w->maxRank, c.maxAfter) << c.rank << " after " << c.maxBefore;
    }
    // Rank 0 with nothing told is the first case above, which does queue a tip, so the closed
    // state alone makes the difference here.
    Board(0)->_isExpire = 2;
    WeeklyRankingDataMgr::Instance()->maxRank = -1;
    MainExplorePanel::ClearPassLevelAction();
    MainExplorePanel::Instance()->WeeklyRankTip();
    EXPECT_EQ(MainExplorePanel::PendingCount(), 0u) << "a closed board tells nothing";

    // The tip shows at the first tab for three seconds.
    Board(1)->maxRank = -1;
    MainExplorePanel::ClearPassLevelAction();
    MainExplorePanel::Instance()->WeeklyRankTip();
    // Queuing shows nothing yet: the tip appears when the queue is run.
    MainExplorePanel::RunPassLevelActions();
    PublicLableTips* tip = UIRoot::Instance()->LableTips();
    ASSERT_NE(tip, nullptr);
    EXPECT_FLOAT_EQ(tip->autoHideTime, 3.0f);
}

TEST_F(ExploreStepsTest, MilestonesComeAtLevel101AndEveryThousandOnce) {
    struct Case {
        int p, count;
        bool want;
    };
    // The wanted values fit one rule: p - 1 is 100 or a whole number of thousands, and is greater
    // than count. For {2001, 1999} that is 2000 > 1999, so true; for {2001, 2000} it is 2000 >
    // 2000, so false. Levels 100 and 1000 guard against being one off.
    const Case cases[] = {{101, 0, true},      {101, 100, false}, {1001, 100, true}, {2001, 1999, true},
                          {2001, 2000, false}, {1, 0, false},     {100, 0, false},   {1000, 0, false}};
    for (const Case& c : cases) EXPECT_EQ(MainExplorePanel::IsMilepostLevel(c.p, c.count), c.want) << c.p;
}

TEST_F(ExploreStepsTest, TheFirstTutorialIsQueuedOnlyAfterAPassedLevel) {
    OpenHome();
    LevelManager::GetLevelThemeData(0).passLevel = 8;
    // Eight passed levels put the player on level 9, where the first tutorial is due; if this did
    // not hold, the counts below would prove nothing.
    ASSERT_EQ(LevelManager::CurrentPlusPassLevel(), 9);
    MainExplorePanel* page = MainExplorePanel::Instance();
    MainExplorePanel::ClearPassLevelAction();
    page->GuideChecks(false);
    const size_t without = MainExplorePanel::PendingCount();
    page->GuideChecks(true);
    // The queue is not cleared between the two calls, so it holds both: the first call's actions,
    // then the same again plus the tutorial. If the first call queued 2, the total is 2 + 3 = 5.
    EXPECT_EQ(MainExplorePanel::PendingCount(), 2 * without + 1);
    GuideManager::Instance()->Finish(10001);
    MainExplorePanel::ClearPassLevelAction();
    page->GuideChecks(true);
    EXPECT_EQ(MainExplorePanel::PendingCount(), without) << "a finished tutorial is not queued again";
}

TEST_F(ExploreStepsTest, ALeagueRoundStartsFromAnItemWithADayLeftOnceEveryLevelIsDone) {
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    // State 2 with no end time stands for no round running, which a new round requires.
    league->isExpire = 2;
    league->leagueEndTime = 0;
    // The number lies far beyond any chapter's length, so every chapter counts as finished.
    for (int theme = 0; theme < 3; ++theme) LevelManager::GetLevelThemeData(theme).passLevel = 100000;
    ASSERT_FALSE(LevelManager::HasNewLevel());
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    ASSERT_GT(now, 0);
    // Each call replaces the node's whole item list, so only the latest end time is on offer. All
    // times hang on the single reading of now, which lets the end time be compared exactly later.
    auto item = [&](int64_t left) {
        auto s = std::make_shared<plat::OpsItemState>();
        s->node = "ps_mainLeaderboard";
        s->ID = "league_1";
        s->GROUP = "league";
        s->startTime = now - 10;
        s->outsideEndTime = now + left;
        s->endTime = now + left;
        plat::PublisherSdk::SetItems("ps_mainLeaderboard", {s});
    };
    item(86399);
    EXPECT_FALSE(MainLevelBtn::GetRankingQVOPSNode()) << "a day less a second starts no round";
    item(86400);
    auto found = MainLevelBtn::GetRankingQVOPSNode();
    ASSERT_TRUE(found);
    // A count other than 0 is put in first, so the reset by RankingStart can be seen.
    LevelDataMgr::Instance()->winningCount = 3;
    MainLevelBtn::RankingStart(*found);
    EXPECT_EQ(league->isExpire, 0);
    EXPECT_EQ(league->leagueEndTime, now + 86400);
    EXPECT_EQ(LevelDataMgr::Instance()->winningCount, 0);
    EXPECT_EQ(LevelDataMgr::Instance()->RoundLevel, 1);
    EXPECT_FALSE(MainLevelBtn::GetRankingQVOPSNode()) << "a running round starts no other";
    // The item is still published and the state goes back to 2, as it was when a round could
    // start. What has changed is that the chapters have levels left.
    for (int theme = 0; theme < 3; ++theme) LevelManager::GetLevelThemeData(theme).passLevel = 0;
    league->isExpire = 2;
    EXPECT_FALSE(MainLevelBtn::GetRankingQVOPSNode()) << "a player with levels to play starts no round";
}

TEST_F(ExploreStepsTest, TheConditionTextReadsTheLossOnceAndTheStarMultiplierDrop) {
    StarRankingDataMgr* star = StarRankingDataMgr::Instance();
    star->_isExpire = 0;
    star->endTime = 100;
    // The multiplier fell from index 3 to 1, which the text reports as C. The loss for want of
    // steps adds A in front.
    star->failBeforMultipleIndex = 3;
    star->showMultipleIndex = 1;
    LevelManager::Instance().mainFail = MainFailType::NoStep;
    EXPECT_EQ(MainExplorePanel::PopConditionText(), "AC");
    EXPECT_EQ(MainExplorePanel::PopConditionText(), "C") << "the loss is read once";
    LevelManager::Instance().mainFail = MainFailType::Quit;
    // Equal indexes mean no drop, so C is gone and only B, for quitting, remains. The earlier
    // readings left the shown index alone, since the drop was still there to report.
    star->showMultipleIndex = 3;
    EXPECT_EQ(MainExplorePanel::PopConditionText(), "B");
    EXPECT_EQ(star->showMultipleIndex, -1) << "a multiplier back where it was is no longer shown";
    struct Case {
        const char* name;
        int id;
    };
    // Names are matched with their case: "Frog" is 1 but "frog" is 0, the same as for an empty
    // name.
    const Case skins[] = {{"Frog", 1},     {"Scarab", 2},    {"HolyEagle", 3}, {"Cannon", 4},
                          {"Crossbow", 5}, {"Butterfly", 6}, {"frog", 0},      {"", 0}};
    for (const Case& c : skins) EXPECT_EQ(MainExplorePanel::TrialSkinId(c.name), c.id) << c.name;
}

TEST_F(ExploreStepsTest, TheHeadShowsTheChosenIconAndItsBadgesFollowTheirCounts) {
    MainWindow* w = OpenHome();
    auto* head = w->GetComponent<plat::Image>(std::string(kTop) + "Head");
    auto* version = w->GetComponent<plat::RectTransform>(std::string(kTop) + "Head/newVersion");
    auto* help = w->GetComponent<plat::RectTransform>(std::string(kTop) + "Head/helpCount");
    ASSERT_TRUE(head && version && help);
    RankingDataInfoMgr::Instance()->headIconId = 5;
    // The event carries no data. The page reads the new icon from the manager, so the value has to
    // be stored before the event is sent; the two counts below follow the same order.
    TypeEventSystem::Send(EventType::ChangeHead{});
    EXPECT_EQ(head->sprite(), "Leaderboard/HeadPortrait/5.png");
    EXPECT_FALSE(version->gameObject()->activeSelf());
    Global::SetContactUsCount(2);
    TypeEventSystem::Send(EventType::ContactUsCount{});
    EXPECT_TRUE(version->gameObject()->activeSelf());
    Global::SetContactUsCount(0);
    TypeEventSystem::Send(EventType::ContactUsCount{});
    EXPECT_FALSE(version->gameObject()->activeSelf());
    EXPECT_FALSE(help->gameObject()->activeSelf());
    // Only the number of entries matters to the badge, so three default ones are enough to make it
    // show "3".
    TeamDataMgr::Instance()->helpInfos.resize(3);
    TypeEventSystem::Send(EventType::HelpCountChange{});
    EXPECT_TRUE(help->gameObject()->activeSelf());
    EXPECT_EQ(w->GetComponent<plat::Text>(std::string(kTop) + "Head/helpCount/Text")->text(), "3");
}

TEST_F(ExploreStepsTest, TheShopTabRunsNoneOfTheOpenSequence) {
    MainWindow* w = OpenHome(2);
    ASSERT_EQ(w->selecId, 2);
    MainExplorePanel::AddPassLevelAction([] {}, false);
    MainExplorePanel::AddPassLevelAction([] {}, false);
    // OnOpen is called by hand while the shop tab is selected. The exact count of 2 also shows
    // that opening the home screen on that tab queued nothing of its own.
    w->explorePanel()->OnOpen();
    EXPECT_EQ(MainExplorePanel::PendingCount(), 2u) << "the queue keeps what it had";
}

TEST_F(ExploreStepsTest, TheAllLevelsDoneTipShowsOnlyWithoutANewLevelOrTheLeagueButton) {
    MainWindow* w = OpenHome();
    auto* tip =
        w->GetComponent<plat::RectTransform>("center/Content/Page2/MainExplorePanel/Conetent/maxThemeTips");
    ASSERT_NE(tip, nullptr);
    MainExplorePanel* page = w->explorePanel();
    page->ShowMaxThemeLogo();
    EXPECT_FALSE(tip->gameObject()->activeSelf()) << "a level to play hides the tip";
    for (int theme = 0; theme < 3; ++theme) LevelManager::GetLevelThemeData(theme).passLevel = 100000;
    // The tip is decided afresh at each call, so a change of progress shows only after calling
    // again.
    page->ShowMaxThemeLogo();
    EXPECT_TRUE(tip->gameObject()->activeSelf()) << "every level done, no league button";
    for (int theme = 0; theme < 3; ++theme) LevelManager::GetLevelThemeData(theme).passLevel = 0;
}
