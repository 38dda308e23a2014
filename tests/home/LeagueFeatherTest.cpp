// The league face of the play button: its win-streak badge, and the feathers a won league level
// flies from the middle of the home screen into it, after which the badge changes.
#include "HomeFixture.h"
#include "app/LevelDataMgr.h"
#include "core/TimerManager.h"
#include "home/MainLevelBtn.h"
#include "home/RankBtn.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskMain.h"
#include "rankings/RankingDataInfoMgr.h"
#include "ui/CanvasMask.h"

namespace {
// Opens the home as it stands after a league win, flies the feathers and compares the badge before
// and after. HomeAfterLeagueWin writes the level, league and streak records into shared singletons
// before it opens the window, so the home starts from them. Check then calls StarCurrency, lets
// Run carry the flight to its end and reads the badge back.
class LeagueFeatherTest : public HomeFixture {
protected:
    // Timers and frames advance together in steps of 1/60 s, so a flight using both stays in step;
    // Run(4) is about 240 of them.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            TimerManager::Instance().Update(1 / 60.0f);
            Frames(1);
        }
    }
    // A running league round after a win that left the streak at `streak`.
    MainWindow* HomeAfterLeagueWin(int streak) {
        LevelManager::GetLevelThemeData(0).passLevel = 12;
        RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
        league->isExpire = 0;
        // An hour ahead keeps the round running for the whole test.
        league->leagueEndTime = QuvaneSDK::UTGetUtcTime() + 3600;
        league->animationFeather = 1;
        // This count already includes the win, so the badge first shows one less: at 4 it starts
        // with the picture for 3.
        LevelDataMgr::Instance()->winningCount = streak;
        LevelDataMgr::Instance()->RoundLevel = 3;
        MainWindow* w = OpenHome();
        Frames(40);
        return w;
    }
    // With `before` false the badge starts hidden and beforePic is ignored; an empty lastState
    // means that the badge played no state.
    void Check(int streak, size_t feathers, bool before, const std::string& beforePic,
               const std::string& afterText, const std::string& afterPic, const std::string& lastState) {
        MainWindow* w = HomeAfterLeagueWin(streak);
        MainLevelBtn* play = w->explorePanel()->mainLevelBtn();
        ASSERT_TRUE(play->LeagueMode());
        RankBtn* badge = play->rankBtn();
        ASSERT_NE(badge, nullptr);
        // Until the feathers land the badge shows the streak before the win.
        EXPECT_EQ(badge->BadgeShown(), before);
        if (before) EXPECT_EQ(badge->BadgePicture(), beforePic);
        DailyTaskMain* daily = w->explorePanel()->dailyTaskMain();
        ASSERT_NE(daily, nullptr);
        ASSERT_TRUE(daily->gameObject()->activeInHierarchy());
        daily->StarCurrency();
        // The flag drops when the flight starts, not when it lands, so a repeated call finds
        // nothing pending.
        EXPECT_EQ(RankingDataInfoMgr::Instance()->animationFeather, 0);
        EXPECT_TRUE(UIRoot::Ensure()->IsMaskShown()) << "taps wait for the flight";
        Run(4);
        EXPECT_EQ(daily->FeatherCount(), feathers);
        EXPECT_TRUE(badge->BadgeShown());
        EXPECT_EQ(badge->BadgePicture(), afterPic);
        EXPECT_EQ(badge->BadgeText(), afterText);
        EXPECT_EQ(badge->LastState(), lastState) << "a streak above 4 leaves the badge as it is";
        EXPECT_FALSE(UIRoot::Ensure()->IsMaskShown());
        ASSERT_NE(daily->rankText.Get(), nullptr);
        // rfind from position 0 can match only at the start, so a result of 0 means that the text
        // begins with "Rank".
        EXPECT_EQ(daily->rankText.Get()->text().rfind("Rank", 0), 0u) << daily->rankText.Get()->text();
        // A second call has nothing left to fly.
        daily->StarCurrency();
        EXPECT_FALSE(UIRoot::Ensure()->IsMaskShown());
        EXPECT_EQ(daily->FeatherCount(), feathers);
    }
    static std::string Pic(int n) {
        return "Assets/UI3.0/pic/doubl_rewards_0" + std::to_string(n) + "_01.png";
    }
};
}  // namespace

TEST_F(LeagueFeatherTest, BadgePicturesAndTextsFollowTheStreak) {
    MainWindow* w = HomeAfterLeagueWin(0);
    RankBtn* badge = w->explorePanel()->mainLevelBtn()->rankBtn();
    ASSERT_NE(badge, nullptr);
    struct Case {
        int winning;
        bool shown;
        int pic;
        const char* text;
    };
    // Streaks 1 and 2 share a picture and differ in the text, which is the streak plus one; from 3
    // on the text is empty, and 9 looks the same as 4.
    for (const Case& c : {Case{0, false, 0, ""}, Case{1, true, 1, "*2"}, Case{2, true, 1, "*3"},
                          Case{3, true, 2, ""}, Case{4, true, 3, ""}, Case{9, true, 3, ""}}) {
        badge->GetWinningSprite(c.winning);
        EXPECT_EQ(badge->BadgeShown(), c.shown) << c.winning;
        if (!c.shown) continue;
        EXPECT_EQ(badge->BadgePicture(), Pic(c.pic)) << c.winning;
        EXPECT_EQ(badge->BadgeText(), c.text) << c.winning;
    }
    // These are the feather counts for a streak, the same rule that the flight tests below meet as
    // 1, 5 and 10.
    EXPECT_EQ(DailyTaskMain::FeatherCups(1), 1);
    EXPECT_EQ(DailyTaskMain::FeatherCups(3), 3);
    EXPECT_EQ(DailyTaskMain::FeatherCups(4), 5);
    EXPECT_EQ(DailyTaskMain::FeatherCups(7), 10);
}

TEST_F(LeagueFeatherTest, OneWinFliesOneFeatherAndBringsInTheBadge) {
    // The streak before was 0, which has no badge, so there is nothing to swap out first.
    Check(1, 1, false, "", "*2", Pic(1), "Winning_icon_In");
}
TEST_F(LeagueFeatherTest, AStreakOfFourFliesFiveFeathersAndSwapsTheBadgeOutAndIn) {
    Check(4, 5, true, Pic(2), "", Pic(3), "Winning_icon_In");
}
TEST_F(LeagueFeatherTest, AStreakAboveFourFliesTenFeathersAndLeavesTheBadge) {
    // Streaks 6 and 7 both give picture 3, so no state is expected.
    Check(7, 10, true, Pic(3), "", Pic(3), "");
}
