// The home screen driven as a player would: pages, the popup queue's gates, the play button
// and the level start panel.
#include <stdexcept>

#include "HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/configs/AssetConfig.h"
#include "home/Chapter.h"
#include "home/ChapterPanel.h"
#include "home/Item_ChapterPanel.h"
#include "home/LifePanel.h"
#include "home/MainLevelBtn.h"
#include "home/MainMap.h"
#include "hud/GameStartPanel.h"
#include "hud/PropSelectItem.h"
#include "platform/store/Sprites.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/CanvasMask.h"
#include "ui/PromptPanel.h"
#include "ui/QV_SuperimpositionParentScroll.h"
#include "ui/TabGroup.h"

namespace {
class HomeScreenTest : public HomeFixture {};

// Looked up afresh at each call, null while no start panel is open, so callers check the result
// before they use it.
GameStartPanel* OpenPanel() {
    return UIManager::Instance().GetOpenView<GameStartPanel>().Get();
}
}  // namespace

// Page indexes count from 0 while the objects are named from Page1: index 1, where the screen
// opens, is the object Page2.
TEST_F(HomeScreenTest, OpensOnTheExplorePageWithItsCountersAndCard) {
    MainWindow* w = OpenHome();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->InPages().size(), 4u) << "leaderboard, explore, shop and team pages";
    EXPECT_EQ(w->selecId, 1);
    EXPECT_FLOAT_EQ(w->content()->anchoredPosition().x, w->GetContentX(1));
    Frames(40);
    auto* coins = w->GetComponent<plat::Text>(
        "center/Content/Page2/MainExplorePanel/Conetent/CanvasOrder/Top/CoinPanel/Text");
    ASSERT_NE(coins, nullptr);
    // The expected text comes from the coin record itself, so the check holds whatever balance the
    // profile starts with.
    EXPECT_EQ(coins->text(), std::to_string(AssetDataMgr::GetAssetData(AssetType::Coin).count()));
    auto* number = w->GetComponent<plat::Text>(
        "center/Content/Page2/MainExplorePanel/Conetent/MainMap/LevelBtn/levelIndex");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), "1");
    EXPECT_EQ(w->explorePanel()->mainMap()->m_type, MainMap::BottomTyoe::Level);
}

TEST_F(HomeScreenTest, TabsAndSwipesSnapToPagesAndOnlyASwitchToTheShopIsReported) {
    MainWindow* w = OpenHome(2);
    EXPECT_EQ(w->selecId, 2);
    EXPECT_EQ(w->storeShows(), 0) << "opened on the shop: no report";
    Tap(w->GetGameObject("bottom/explore"));
    EXPECT_EQ(w->selecId, 1);
    Tap(w->GetGameObject("bottom/shop"));
    // This second tap lands on the tab already selected and must add no report: the count below is
    // 1, not 2.
    Tap(w->GetGameObject("bottom/shop"));
    EXPECT_EQ(w->storeShows(), 1);

    // Each gesture below starts from page 1 again, because the drag's end is judged from the page
    // selected before it.
    w->OnClickTabGroup(1, false);
    plat::RectTransform* c = w->content();
    const float home = w->GetContentX(1);
    // A slow drag short of a third of the screen snaps back; past it the page turns.
    c->SetAnchoredPosition({home - 200, 0});
    // The second argument runs against the strip: the content moved by -200 goes with +200, which
    // points to the next page. At 200 the page stays at 1.
    w->OnMoveEndFunc(1.0f, 200);
    EXPECT_EQ(w->selecId, 1);
    c->SetAnchoredPosition({home - 400, 0});
    // Same duration as above, but 400 is far enough: page 1 turns to 2. The limit therefore lies
    // between the two distances.
    w->OnMoveEndFunc(1.0f, 400);
    EXPECT_EQ(w->selecId, 2);
    // A quick flick turns one page even when the strip hardly moved.
    w->OnClickTabGroup(1, false);
    c->SetAnchoredPosition({home + 30, 0});
    // The short 0.1 makes this a flick. A distance of 30 is well under the 200 that snapped back
    // in the slow drag, yet page 1 turns to 0, and the negative sign picks the page before.
    w->OnMoveEndFunc(0.1f, -30);
    EXPECT_EQ(w->selecId, 0);
    // Past the first page only the tab follows.
    c->SetAnchoredPosition({w->GetContentX(0) + 50, 0});
    w->OnMoveEndFunc(0.1f, -50);
    EXPECT_EQ(w->tabGroup()->Selected(), 0);
}

TEST_F(HomeScreenTest, PagesBesideTheScreenGoTransparentAndComeBackAsTheStripSlides) {
    MainWindow* w = OpenHome();
    // A missing CanvasGroup gives -1, which matches neither 0 nor 1, so a wrong path fails the
    // check instead of passing for a hidden page.
    auto alpha = [w](const char* page) {
        auto* g = w->GetComponent<plat::CanvasGroup>(std::string("center/Content/") + page);
        return g ? g->alpha : -1.0f;
    };
    Frames(2);
    EXPECT_EQ(alpha("Page2"), 1) << "the explore page is on screen";
    EXPECT_EQ(alpha("Page1"), 0);
    EXPECT_EQ(alpha("Page3"), 0);
    EXPECT_EQ(alpha("Page4"), 0);
    // The slide to the shop shows the shop page as it comes in and hides the explore page once
    // it has left.
    Tap(w->GetGameObject("bottom/shop"));
    bool both = false;
    // The overlap exists just while the strip is moving, so each frame is sampled and the flag
    // latches once both pages show; a look at the end alone would find a single page.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        both = both || (alpha("Page2") == 1 && alpha("Page3") == 1);
    }
    EXPECT_TRUE(both) << "while the strip slides both pages show";
    EXPECT_EQ(alpha("Page3"), 1);
    EXPECT_EQ(alpha("Page2"), 0);
    // A drag of the strip (its value-changed notice) decides again.
    w->content()->SetAnchoredPosition({w->GetContentX(1), 0});
    // No frame runs between this call and the checks, so the pages have to change inside the
    // notice itself.
    w->scroll()->onValueChanged().Invoke({0, 0});
    EXPECT_EQ(alpha("Page2"), 1);
    EXPECT_EQ(alpha("Page3"), 0);
}

TEST_F(HomeScreenTest, QueuedPopupsWaitForTheHomeScreenAndABrokenOneStopsNothing) {
    OpenHome();
    Frames(5);  // the open's own actions have run
    std::vector<int> ran;
    // The prompt is opened before anything is queued, so the gate is already shut when the runner
    // starts.
    UIManager::Instance().OpenUI<PromptPanel>(std::make_shared<PromptPanelData>("over the home screen"));
    Frames(2);
    MainExplorePanel::AddPassLevelAction([&] { ran.push_back(1); }, true);
    // The entry behind this one is the real check: 3 can turn up in the results just if the runner
    // survives the exception.
    MainExplorePanel::AddPassLevelAction([] { throw std::runtime_error("broken popup"); }, true);
    MainExplorePanel::AddPassLevelAction([&] { ran.push_back(3); }, false);
    // Add appends and Insert goes to the front, so the later insert runs first. The queue grows
    // from 1, throw, 3 to 0, 1, throw, 3 and then to -1, 0, 1, throw, 3.
    MainExplorePanel::InsertPassLevelAction([&] { ran.push_back(0); }, false);
    MainExplorePanel::InsertPassLevelAction([&] { ran.push_back(-1); }, false);
    MainExplorePanel::DopassLevelActions();
    Frames(10);
    EXPECT_TRUE(ran.empty()) << "a popup is in front";
    EXPECT_TRUE(MainExplorePanel::IsLockClick);
    EXPECT_TRUE(Canvas_Mask::exploreClickLocked);

    UIManager::Instance().CloseUI<PromptPanel>(false, false);
    // Nobody starts the runner again after the prompt closes; it has been waiting and finds the
    // gate open by itself.
    Frames(3);
    EXPECT_EQ(ran, (std::vector<int>{-1, 0, 1, 3}));
    EXPECT_FALSE(MainExplorePanel::IsLockClick) << "the queue ran dry";
    EXPECT_FALSE(Canvas_Mask::exploreClickLocked);

    // A tutorial holds the queue too.
    GuideManager::Instance()->isGuiding = true;
    MainExplorePanel::AddPassLevelAction([&] { ran.push_back(4); }, false);
    MainExplorePanel::DopassLevelActions();
    Frames(5);
    // The four entries are those of the first half; the new one is still waiting.
    EXPECT_EQ(ran.size(), 4u);
    // Lowering the flag is enough for the waiting entry to run within two frames, without another
    // start call.
    GuideManager::Instance()->isGuiding = false;
    Frames(2);
    EXPECT_EQ(ran.back(), 4);
}

TEST_F(HomeScreenTest, AnEmptyQueueEndsTheRunnerAndClearsTheLockOnItsFirstCheck) {
    OpenHome();
    Frames(5);
    MainExplorePanel::AddPassLevelAction([] {}, true);
    // The runner has not been started yet, so dropping the entry leaves an empty queue with the
    // lock still up.
    MainExplorePanel::ClearPassLevelAction();
    EXPECT_TRUE(MainExplorePanel::IsLockClick) << "a clear leaves the lock";
    // Starting on an empty queue still launches the runner, and it is the runner that drops the
    // lock once it finds nothing to do. Skipping the start for an empty queue would leave the lock
    // up here.
    MainExplorePanel::DopassLevelActions();
    EXPECT_TRUE(MainExplorePanel::Instance()->RunnerRunning());
    Frames(2);
    EXPECT_FALSE(MainExplorePanel::IsLockClick);
    EXPECT_FALSE(MainExplorePanel::Instance()->RunnerRunning());
}

TEST_F(HomeScreenTest, ThePlayButtonOpensTheStartPanelOrWithoutLivesTheRefillPrompt) {
    MainWindow* w = OpenHome();
    Frames(5);
    // This LevelBtn sits directly under Conetent; the one under MainMap, read in the first test,
    // carries the level number.
    plat::GameObject* play = w->GetGameObject("center/Content/Page2/MainExplorePanel/Conetent/LevelBtn");
    Tap(play);
    Frames(30);
    GameStartPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->TitleTextObj()->text().find("1"), std::string::npos);
    panel->OnClickClose();
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<GameStartPanel>());

    AssetDataMgr::GetAssetData(AssetType::Life).SetCount(0);
    Tap(play);
    Frames(30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<GameStartPanel>());
    // No life left: the lives panel opens with the count-down to the next life.
    LifePanel* lives = UIManager::Instance().GetOpenView<LifePanel>().Get();
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->State(), 0);
    // Its life badges (more lives, lives full, unlimited) are hearts drawn by our art tools.
    for (const char* path : {"Content/life_more/life_img", "Content/life_full/life_img",
                             "Content/life_more/Unlimitedlife_img"}) {
        auto* badge = lives->GetComponent<plat::Image>(path);
        ASSERT_NE(badge, nullptr) << path;
        EXPECT_NE(badge->sprite().find("AssetIcon/0-"), std::string::npos) << path;
        EXPECT_TRUE(plat::Sprites::Exists(badge->sprite())) << path;
    }
    auto* time = lives->GetComponent<plat::Text>("Content/life_more/TimeContent/time");
    ASSERT_NE(time, nullptr);
    // The remaining time depends on the clock, so just the presence of a colon is checked, not the
    // digits.
    EXPECT_NE(time->text().find(":"), std::string::npos) << "the refill time";
    EXPECT_EQ(w->explorePanel()->mainLevelBtn()->lastTap(), MainLevelBtn::TapResult::NoLives);

    // Lives bought or refilled elsewhere: the tap goes on to the start panel.
    UIManager::Instance().CloseUI<LifePanel>(false, false);
    // The lives must be back before the event goes out, since the event leads through the same
    // check that ended in NoLives above.
    AssetDataMgr::GetAssetData(AssetType::Life).SetCount(5);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Life).count(), 5);
    EXPECT_TRUE(w->explorePanel()->mainLevelBtn()->gameObject()->activeInHierarchy());
    // No tap happens here: the event alone repeats the attempt. Its result is read before any
    // frame runs, so the button must handle it within Send; the panel itself gets 30 frames to
    // open.
    TypeEventSystem::Send(EventType::LifeToStartGame{});
    EXPECT_EQ(w->explorePanel()->mainLevelBtn()->lastTap(), MainLevelBtn::TapResult::StartPanel);
    Frames(30);
    EXPECT_TRUE(UIManager::Instance().IsOpen<GameStartPanel>());
}

TEST_F(HomeScreenTest, BoosterSlotsFollowLocksCountsAndUnlimitedTime) {
    OpenHome();
    Frames(5);
    Tap(MainWindow::Instance()->GetGameObject("center/Content/Page2/MainExplorePanel/Conetent/LevelBtn"));
    Frames(30);
    GameStartPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    PropSelectItem* aim = panel->Slot(0);
    ASSERT_NE(aim, nullptr);
    // The first level of chapter 0: a booster under its lock level is locked.
    aim->InitData(LevelType::Theme, 0, 0);
    ASSERT_NE(AssetConfig::GetData(20), nullptr);
    // With a lock level of 0 the slot could not be locked at level 0, and the check below would
    // say nothing.
    ASSERT_GT(AssetConfig::GetData(20)->lockLevel, 0);
    EXPECT_TRUE(aim->IsLocked());
    // The boundary case: a level equal to the lock level is already unlocked, so the slot is
    // locked just below it.
    aim->InitData(LevelType::Theme, 0, AssetConfig::GetData(20)->lockLevel);
    EXPECT_FALSE(aim->IsLocked());
    // Level 0 was locked in chapter 0 a moment ago; changing the chapter to 3 is what unlocks it.
    aim->InitData(LevelType::Theme, 3, 0);
    EXPECT_FALSE(aim->IsLocked()) << "other chapters never lock";
    AssetData& a = AssetDataMgr::GetAssetData(AssetType::AimLine);
    a.SetCount(2);
    aim->isSelect = false;
    EXPECT_FALSE(aim->IsSelect());
    aim->OnClick();
    EXPECT_TRUE(aim->IsSelect());
    EXPECT_FALSE(a.isAutoOpen) << "before 20 passed levels the choice is not remembered";
    // The flag is cleared first, so the true answer below can come just from the unlimited time:
    // IsSelect() looks at more than the isSelect field.
    aim->isSelect = false;
    a.AddUnlimitedTime(600, QVCResGetFrom{});
    EXPECT_TRUE(aim->IsSelect()) << "unlimited time counts as chosen";
    // The argument is a step and not the factor: 1 gives x3 and 2 gives x5.
    EXPECT_EQ(GameStartPanel::MagnificationText(2), "x5");
    EXPECT_EQ(GameStartPanel::MagnificationText(1), "x3");
}

TEST_F(HomeScreenTest, TheChapterButtonListsTheChestsWithTheSegmentInProgressFocused) {
    // Set before the screen opens. The chests cut the chapter into segments of 7, 7 and 6 levels,
    // so 10 passed levels fill the first, leave 10 - 7 = 3 in the second and none in the third.
    LevelManager::GetLevelThemeData(0).passLevel = 10;  // chests at 7, 14 and 20
    MainWindow* w = OpenHome();
    Frames(5);
    Tap(w->GetGameObject("center/Content/Page2/MainExplorePanel/Conetent/ChapterBtn"));
    Frames(30);
    ChapterPanel* panel = UIManager::Instance().GetOpenView<ChapterPanel>().Get();
    ASSERT_TRUE(panel && panel->chapter());
    // The texts carry their numbers in placeholders.
    EXPECT_EQ(panel->GetComponent<plat::Text>("Content/title")->text(), "Chapter 1");
    EXPECT_EQ(panel->GetComponent<plat::Text>("Content/subTitle")->text(), "Level 10/20");
    const auto& rows = panel->chapter()->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->ProgressText(), "7/7");
    EXPECT_TRUE(rows[0]->Done());
    EXPECT_EQ(rows[1]->ProgressText(), "3/7");
    EXPECT_FALSE(rows[1]->Locked());
    EXPECT_FLOAT_EQ(rows[1]->BarWidthNow(), Item_ChapterPanel::BarWidth(3, 7));
    EXPECT_EQ(rows[2]->ProgressText(), "0/6");
    EXPECT_TRUE(rows[2]->Locked());
    // The focus is a row index from 0, so 1 is the second row, the one at 3/7.
    EXPECT_EQ(panel->chapter()->Focus(), 1);
    Tap(panel->GetGameObject("Content/close_btn"));
    Frames(30);
    // HasView asks more than IsOpen does in the other tests: the view has to be gone, not merely
    // closed.
    EXPECT_FALSE(UIManager::Instance().HasView<ChapterPanel>()) << "not cached";
}
