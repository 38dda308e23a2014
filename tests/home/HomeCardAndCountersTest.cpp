// The home card's chest claim as a player taps it, the coin and lives counters, and saved
// progress outside the chapters.
#include "HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "events/views/EventPopPanel.h"
#include "home/Chapter.h"
#include "home/ChapterPanel.h"
#include "home/LifePanel.h"
#include "home/MainMap.h"
#include "hud/BoxRewardsPanel.h"
#include "hud/ExitGamePanel.h"
#include "hud/GameStartPanel.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/RankingPanel.h"
#include "ui/CanvasMask.h"
#include "ui/PublicRewardsTips.h"

namespace {
// Plays the home screen through taps and frames, then compares what the player sees with the
// stored records. Progress is set before OpenHome, because the card takes its kind from it: chest,
// level or league. Part finds objects by their path on the explore page and Stored gives the true
// coin count to hold the counter against. Frames run between a tap and its check, since panels,
// slides and the chest's glow take time.
class HomeCardTest : public HomeFixture {
protected:
    static constexpr const char* kPage = "center/Content/Page2/MainExplorePanel/Conetent/";
    plat::GameObject* Part(MainWindow* w, const std::string& path) { return w->GetGameObject(kPage + path); }
    static int Stored() { return AssetDataMgr::GetAssetData(AssetType::Coin).count(); }
};
}  // namespace

TEST_F(HomeCardTest, AChestLeftBehindByTheEarlyLevelsIsClaimedFromTheCardAndItsCoinsCountOnce) {
    LevelManager::GetLevelThemeData(0).passLevel = 8;  // the first chest is at 7
    MainWindow* w = OpenHome();
    Frames(40);
    MainMap* card = w->explorePanel()->mainMap();
    ASSERT_EQ(card->m_type, MainMap::BottomTyoe::Box);
    // Read before the claim, so the chest's share can be told apart from the coins the player
    // already had.
    const int before = Stored();
    ResPanel* bar = MainExplorePanel::MainCoinResPanel;
    ASSERT_NE(bar, nullptr);
    Tap(Part(w, "MainMap/claim_btn"));
    int shownMax = 0;
    bool opened = false;
    // The panel is looked up anew in each round because it opens late and closes on its own
    // account. A tap falls on every 30th round, at i = 29, 59 and so on, as the chest takes one
    // tap to open and another to collect.
    for (int i = 0; i < 600; ++i) {
        BoxRewardsPanel* chest = UIManager::Instance().GetOpenView<BoxRewardsPanel>().Get();
        opened = opened || chest;
        if (chest && i % 30 == 29) Tap(chest->GetGameObject("background"));
        Frames(1);
        // The highest number shown is kept, since a double count could be put right before the
        // end. With 500 coins before, the bar may reach 600 but never pass it.
        shownMax = std::max(shownMax, std::stoi(bar->CountText()->text()));
    }
    EXPECT_TRUE(opened);
    EXPECT_FALSE(UIManager::Instance().IsOpen<BoxRewardsPanel>());
    EXPECT_EQ(Stored(), before + 100);
    EXPECT_EQ(bar->CountText()->text(), std::to_string(Stored()));
    EXPECT_LE(shownMax, Stored()) << "the bar showed the chest's coins twice";
    // The claim is recorded under the chest's own level, 7, not under the 8 levels passed.
    EXPECT_EQ(PlayerDataMgr::Instance()->themeChestIndex, LevelManager::PlusLevel(LevelType::Theme, 0, 7));
    EXPECT_EQ(card->m_type, MainMap::BottomTyoe::Level);
}

TEST_F(HomeCardTest, TheCoinCounterOpensTheShopAndTheLivesCounterTheLivesPanel) {
    MainWindow* w = OpenHome();
    Frames(40);
    Tap(Part(w, "CanvasOrder/Top/CoinPanel"));
    Frames(30);
    EXPECT_EQ(w->selecId, 2) << "the shop page of the home window";
    EXPECT_EQ(w->storeShows(), 1);
    // Straight back while the slide to the shop still runs: the strip stays on the explore page.
    w->OnClickTabGroup(1, false);
    // Long enough for a slide that was not stopped to reach the shop, which the position check
    // would then reveal.
    Frames(120);
    EXPECT_FLOAT_EQ(w->content()->anchoredPosition().x, w->GetContentX(1));
    Tap(Part(w, "CanvasOrder/Top/LifePanel"));
    Frames(30);
    EXPECT_TRUE(UIManager::Instance().IsOpen<LifePanel>());
}

TEST_F(HomeCardTest, ProgressOutsideTheChaptersIsRepairedAndPlayStartsALevel) {
    struct Case {
        int theme, passed, wantTheme, wantPassed;
    };
    // Three chapters of 20 levels. A chapter outside them goes to the first chapter not yet
    // finished: the player with 2 levels passed stays on level 3, not level 41.
    for (const Case& c : {Case{99, 3, 0, 0}, Case{-3, 3, 0, 0}, Case{0, -5, 0, 0}, Case{1, 100000, 1, 20}}) {
        LevelManager::SetCurrentTheme(c.theme);
        // Chapters outside 0 to 2 have no record to write to, so for them only the chapter number
        // is wrong.
        if (c.theme >= 0 && c.theme < 3) LevelManager::GetLevelThemeData(c.theme).passLevel = c.passed;
        // True means something was changed. The same call straight afterwards must return false,
        // which shows that one pass repairs everything.
        EXPECT_TRUE(LevelManager::RepairProgress()) << c.theme << "/" << c.passed;
        EXPECT_EQ(LevelManager::CurrentTheme(), c.wantTheme);
        EXPECT_EQ(LevelManager::CurrentPassLevel(), c.wantPassed) << c.theme << "/" << c.passed;
        EXPECT_FALSE(LevelManager::RepairProgress()) << "nothing left to repair";
        LevelManager::GetLevelThemeData(c.wantTheme).passLevel = 0;
    }
    struct Saved {
        int theme, passed0, passed1, wantTheme;
    };
    // The repair walks to the first unfinished chapter: {3, 100000, 5} has chapter 0 full and
    // chapter 1 at 5, so it lands on 1. With both full it lands on 2, the last one.
    for (const Saved& c :
         {Saved{99, 2, 0, 0}, Saved{3, 100000, 5, 1}, Saved{-1, 100000, 100000, 2}, Saved{7, 0, 0, 0}}) {
        LevelManager::GetLevelThemeData(0).passLevel = c.passed0;
        LevelManager::GetLevelThemeData(1).passLevel = c.passed1;
        LevelManager::SetCurrentTheme(c.theme);
        EXPECT_TRUE(LevelManager::RepairProgress()) << c.theme;
        EXPECT_EQ(LevelManager::CurrentTheme(), c.wantTheme)
            << c.theme << " " << c.passed0 << "/" << c.passed1;
        // Only counts inside a chapter's 20 levels must survive untouched; larger ones are not
        // compared.
        if (c.passed0 < 20) EXPECT_EQ(LevelManager::GetLevelThemeData(0).passLevel, c.passed0) << "kept";
    }
    LevelManager::GetLevelThemeData(0).passLevel = 0;
    LevelManager::GetLevelThemeData(1).passLevel = 0;
    LevelManager::SetCurrentTheme(99);
    // No repair is asked for by name here: chapter 99 goes through the normal start, and the play
    // button must still lead to a level.
    LevelManager::Init();
    MainWindow* w = OpenHome();
    Frames(40);
    // A new event may be told first on coming home: closed first.
    if (EventPopPanel* pop = UIManager::Instance().GetOpenView<EventPopPanel>().Get()) {
        Tap(pop->GetGameObject("Content/close_btn"));
        Frames(40);
        EXPECT_FALSE(UIManager::Instance().IsOpen<EventPopPanel>());
    }
    Tap(Part(w, "LevelBtn"));
    Frames(30);
    EXPECT_TRUE(UIManager::Instance().IsOpen<GameStartPanel>());
}

TEST_F(HomeCardTest, TheBackKeyAwayFromTheExplorePageGoesHomeAndOnItAsksToQuit) {
    MainWindow* w = OpenHome(0);
    Frames(30);
    // Leaderboard, shop and team page: the back key slides home to the explore page.
    for (int page : {0, 2, 3}) {
        w->OnClickTabGroup(page, false);
        Frames(30);
        // A page that this home window does not have is skipped, not failed.
        if (w->GetIndex(page) == -1) continue;
        ASSERT_EQ(w->selecId, page);
        UIManager::Instance().AndroidReturn();
        Frames(60);
        EXPECT_EQ(w->selecId, 1) << "page " << page;
        EXPECT_FALSE(UIManager::Instance().HasView<ExitGamePanel>()) << "page " << page;
    }
    // The loop ends on the explore page, the one place where the back key asks to quit.
    ASSERT_EQ(w->selecId, 1);
    UIManager::Instance().AndroidReturn();
    Frames(30);
    EXPECT_TRUE(UIManager::Instance().IsOpen<ExitGamePanel>());
}

TEST_F(HomeCardTest, TheChestCardPreviewsItsRewardsAndOpensTheChestAfterItsGlowUnderTheMask) {
    // Exactly the first chest's level, the lowest progress at which the card shows a chest.
    LevelManager::GetLevelThemeData(0).passLevel = 7;
    MainWindow* w = OpenHome();
    Frames(60);
    ASSERT_EQ(w->explorePanel()->mainMap()->m_type, MainMap::BottomTyoe::Box);
    Tap(Part(w, "MainMap/frog"));
    PublicRewardsTips* tips = UIRoot::Instance()->RewardsTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->gameObject()->activeSelf());
    // The rewards are a flat list with three numbers for each, so a list of 6 fills 2 slots.
    EXPECT_EQ(tips->SlotsInUse(), Chapter::GetReards(0, 0).size() / 3);
    UIRoot::Instance()->HideTip();

    Tap(Part(w, "MainMap/claim_btn"));
    Canvas_Mask* mask = UIRoot::Instance()->canvas_Mask();
    // Tap runs one frame itself, so the mask must already be on in the frame of the tap.
    EXPECT_TRUE(mask->IsSet(Canvas_Mask::E_MaskType::Animation));
    Frames(15);
    EXPECT_FALSE(UIManager::Instance().IsOpen<BoxRewardsPanel>()) << "the chest glows first";
    Tap(Part(w, "MainMap/claim_btn"));  // a second tap under the mask claims nothing more
    // By now 57 frames have passed since the first tap; at 16 the chest was still glowing.
    Frames(40);
    EXPECT_TRUE(UIManager::Instance().IsOpen<BoxRewardsPanel>());
    EXPECT_FALSE(mask->IsSet(Canvas_Mask::E_MaskType::Animation));
}

// With a league round running the card turns into the league card, and its bottom button opens
// the running round's board.
TEST_F(HomeCardTest, TheLeagueCardsBottomButtonOpensTheRunningRoundsBoard) {
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    ASSERT_NE(league, nullptr);
    // The round is made to run before the home screen opens: state 0 and an end one hour ahead.
    league->isExpire = 0;
    league->leagueEndTime = QuvaneSDK::UTGetUtcTime() + 3600;
    MainWindow* w = OpenHome();
    Frames(40);
    ASSERT_EQ(w->explorePanel()->mainMap()->m_type, MainMap::BottomTyoe::Rank);
    // Makes sure that the board seen at the end was opened by the tap.
    ASSERT_FALSE(UIManager::Instance().IsOpen<RankingPanel>());
    Tap(Part(w, "MainMap/bottom_btn"));
    Frames(30);
    EXPECT_TRUE(UIManager::Instance().IsOpen<RankingPanel>());
}
