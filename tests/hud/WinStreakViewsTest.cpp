// The win streak where the player meets it beside a level: the start panel's three-step bar and
// its explanation popup, the lose panel's bar running back to nothing, and the continue panel's
// block naming the streak and the mining race's run that a loss would end.
#include <gtest/gtest.h>

#include "AppBootFixture.h"
#include "core/UtilsString.h"
#include "events/streak/WinningBottom.h"
#include "events/streak/WinningPopPanel.h"
#include "hud/ContinuePanel.h"
#include "hud/GameLosePanel.h"
#include "hud/GameStartPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "rankings/MineMissoinDataMgr.h"

namespace {
class WinStreakViews : public AppBoot {
protected:
    // A main level past 52 is playing with a streak of `wins`.
    void StreakOf(int wins, int lost = 0) {
        BootIntoFirstLevel();
        LevelManager::GetLevelThemeData(0).passLevel = 60;
        DailyTaskDataMgr::Instance()->winningCount = wins;
        DailyTaskDataMgr::Instance()->winningLose = lost;
    }
    static bool Active(BaseView* v, const std::string& path) {
        plat::GameObject* go = v->GetGameObject(path);
        // Asks for activeInHierarchy, so a node that is on itself but sits under a hidden parent
        // counts as hidden.
        return go && go->activeInHierarchy();
    }
    static std::string Text(BaseView* v, const std::string& path) {
        auto* t = v->GetComponent<plat::Text>(path);
        // The marker keeps a missing text apart from one that is present but empty.
        return t ? t->text() : "<none>";
    }
    static std::string Sprite(BaseView* v, const std::string& path) {
        auto* i = v->GetComponent<plat::Image>(path);
        return i ? i->sprite() : "<none>";
    }
    static WinningBottom* Bar(BaseView* v, const std::string& path) {
        plat::GameObject* go = v->GetGameObject(path);
        return go ? go->GetComponent<WinningBottom>() : nullptr;
    }
};
}  // namespace

TEST_F(WinStreakViews, TheStartPanelShowsTheStreakBarWhoseTapExplainsTheStreak) {
    StreakOf(2);
    LevelInfo info;
    info.levelTargetInfos = {{0, 0, 0}};
    UIManager::Instance().OpenUI<GameStartPanel>(
        std::make_shared<GameStartPanelData>(LevelType::Theme, 0, &info, false, nullptr));
    GameStartPanel* start = WaitOpen<GameStartPanel>(120);
    ASSERT_NE(start, nullptr);
    // The condition never holds, so twenty frames pass and the panel can settle before its nodes
    // are read.
    TicksUntil([] { return false; }, 20);
    const std::string bar = "Content/WinningBottom";
    ASSERT_NE(Bar(start, bar), nullptr) << "the template holds the bar";
    EXPECT_TRUE(Active(start, bar + "/trans"));
    EXPECT_EQ(Text(start, bar + "/trans/progress/num"), "2/3");
    // Two wins of the three steps fill two thirds of the bar, and the picture's number follows the
    // wins as well.
    EXPECT_FLOAT_EQ(Bar(start, bar)->BarWidth(), 2.0f / 3 * WinningBottom::kBarWidth);
    EXPECT_EQ(Sprite(start, bar + "/trans/icon"), "Assets/Arts/Textures/Single/Winning/win_2.png");

    ASSERT_TRUE(Tap(start->GetGameObject(bar + "/trans/bg")));
    WinningPopPanel* pop = WaitOpen<WinningPopPanel>(120);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(Text(pop, "Content/TitleBackground/title_text"),
              UtilsString::LanguageText(Language_Key::WinningStreak_title));
    EXPECT_EQ(Text(pop, "Content/Des"), UtilsString::LanguageText(Language_Key::WinningStreak_Text));
    EXPECT_FALSE(Active(pop, "Content/Timer"));
    TicksUntil([] { return false; }, 30);
    ASSERT_TRUE(Tap(pop->GetGameObject("Content/confirm_btn")));
    // A result above 0 means that the popup closed within the limit. Closing it must leave the
    // start panel underneath open.
    EXPECT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<WinningPopPanel>(); }, 120), 0);
    EXPECT_TRUE(UIManager::Instance().IsOpen<GameStartPanel>());

    // Below level 52 the streak is not open: no bar.
    UIManager::Instance().CloseUI<GameStartPanel>(false, false);
    TicksUntil([] { return false; }, 5);
    // Only the passed level changes between the two openings. The streak is still 2, so a missing
    // bar is due to the level alone.
    LevelManager::GetLevelThemeData(0).passLevel = 10;
    UIManager::Instance().OpenUI<GameStartPanel>(
        std::make_shared<GameStartPanelData>(LevelType::Theme, 0, &info, false, nullptr));
    start = WaitOpen<GameStartPanel>(120);
    ASSERT_NE(start, nullptr);
    TicksUntil([] { return false; }, 5);
    EXPECT_FALSE(Active(start, bar + "/trans"));
}

TEST_F(WinStreakViews, TheLosePanelsBarRunsTheEndedStreakBackToNothing) {
    // No streak is running and one of 3 has just ended, as after a lost level.
    StreakOf(0, 3);
    UIManager::Instance().OpenUI<GameLosePanel>();
    GameLosePanel* lose = WaitOpen<GameLosePanel>(240);
    ASSERT_NE(lose, nullptr);
    const std::string bar = "Content/WinningBottom";
    // The full bar is looked for in the first ten frames, because it soon starts to run down.
    ASSERT_GT(TicksUntil([&] { return Text(lose, bar + "/trans/progress/num") == "3/3"; }, 10), 0);
    EXPECT_EQ(Sprite(lose, bar + "/trans/icon"), "Assets/Arts/Textures/Single/Winning/win_3.png");
    ASSERT_GT(TicksUntil([&] { return Text(lose, bar + "/trans/progress/num") == "0/3"; }, 120), 0);
    // The number may read 0/3 before the bar has finished moving, so width and picture get thirty
    // more frames.
    TicksUntil([] { return false; }, 30);
    EXPECT_FLOAT_EQ(Bar(lose, bar)->BarWidth(), 0);
    EXPECT_EQ(Sprite(lose, bar + "/trans/icon"), "Assets/Arts/Textures/Single/Winning/win_0.png");
}

TEST_F(WinStreakViews, TheContinuePanelNamesTheStreakAndTheMiningRunALossWouldEnd) {
    struct Case {
        // The first two fields are the input; the rest is what the panel must show: the streak
        // block, the mine block and the text that explains the loss.
        int wins, mineRun;
        bool streak, mine;
        Language_Key des;
    };
    const Case cases[] = {
        {2, 0, true, false, Language_Key::GameFail_WinningStreak},
        {0, 2, false, true, Language_Key::GameFail_CrystalMission},
        {5, 1, true, true, Language_Key::GameFail_General},
    };
    // The app boots once; the loop then changes the data and opens a new panel for each case.
    StreakOf(0);
    const std::string block = "Content/Content/WinningContinue";
    for (const Case& c : cases) {
        DailyTaskDataMgr::Instance()->winningCount = c.wins;
        MineMissoinDataMgr* mine = MineMissoinDataMgr::Instance();
        // A value of 0 makes the race count as running, while 3 keeps its block hidden in the case
        // without a run.
        mine->_isExpire = c.mineRun > 0 ? 0 : 3;
        mine->_successiveVictoryCount = c.mineRun;
        // The stage picks the race's picture, hence mine_2.png below.
        mine->_currentStage = 2;
        UIManager::Instance().OpenUI<ContinuePanel>(std::make_shared<ContinuePanelData>(FailType::NoStep));
        ContinuePanel* panel = WaitOpen<ContinuePanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Active(panel, block + "/winning"), c.streak) << c.wins;
        EXPECT_EQ(Active(panel, block + "/mine"), c.mine) << c.wins;
        // The picture number stops at 3, so the case with 5 wins expects WinContinue_3.png.
        if (c.streak)
            EXPECT_EQ(Sprite(panel, block + "/winning/icon"),
                      "Assets/Arts/Textures/Single/Winning/WinContinue_" +
                          std::to_string(std::min(c.wins, 3)) + ".png");
        if (c.mine) {
            EXPECT_EQ(Sprite(panel, block + "/mine/icon"), "Assets/Arts/Textures/Single/Winning/mine_2.png");
            // Only the part before the slash is fixed, such as "2/" for a run of 2; the goal
            // behind it is left open.
            EXPECT_EQ(Text(panel, block + "/mine/num").rfind(std::to_string(c.mineRun) + "/", 0), 0u);
        }
        // With both a streak and a run at stake the general text replaces the two special ones.
        EXPECT_EQ(Text(panel, block + "/des"), UtilsString::LanguageText(c.des)) << c.wins;
        // Closed in every round, so the next WaitOpen gets a panel filled from the new case's
        // data.
        UIManager::Instance().CloseUI<ContinuePanel>(false, false);
        TicksUntil([] { return false; }, 5);
    }
}
