// What giving up a main level would cost, shown page by page before the level is left: from the
// quit panel (the league streak, then the mining streak, then the star multiplier, then the level
// is left) and from the continue panel (its revive row gives way to the pages; declining after
// the last page goes on as before).
#include <gtest/gtest.h>

#include "AppBootFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/LevelDataMgr.h"
#include "core/UtilsString.h"
#include "events/forfeit/CloseGroupOne.h"
#include "hud/ContinuePanel.h"
#include "hud/GameOptionPanel.h"
#include "hud/GameQuitPanel.h"
#include "hud/GameWindow.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/MineMissoinDataMgr.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/StarRankingDataMgr.h"

namespace {
class ForfeitPagesFlow : public AppBoot {
protected:
    // A league streak of 3, a mining streak of 2 and a star multiplier of x3 are running.
    static void StreaksRunning() {
        RankingDataInfoMgr::Instance()->isExpire = 0;
        LevelDataMgr::Instance()->winningCount = 3;
        MineMissoinDataMgr* mine = MineMissoinDataMgr::Instance();
        mine->_isExpire = 0;
        mine->_successiveVictoryCount = 2;
        mine->_currentStage = 2;
        StarRankingDataMgr* star = StarRankingDataMgr::Instance();
        star->_isExpire = 0;
        star->_multipleIndex = 2;
    }
    static bool Active(BaseView* v, const std::string& path) {
        plat::GameObject* go = v->GetGameObject(path);
        return go && go->activeSelf();
    }
    static std::string Text(BaseView* v, const std::string& path) {
        auto* t = v->GetComponent<plat::Text>(path);
        return t ? t->text() : "<none>";
    }
    static std::string Sprite(BaseView* v, const std::string& path) {
        auto* i = v->GetComponent<plat::Image>(path);
        return i ? i->sprite() : "<none>";
    }
    GameQuitPanel* Quit() {
        GameWindow* w = UIManager::Instance().GetOpenView<GameWindow>().Get();
        EXPECT_TRUE(Tap(w ? w->GetGameObject("bottom/option_btn") : nullptr));
        GameOptionPanel* pause = WaitOpen<GameOptionPanel>(60);
        EXPECT_NE(pause, nullptr);
        if (!pause) return nullptr;
        EXPECT_TRUE(Tap(pause->GetGameObject("Content/LeftVerLayout/exit_btn")));
        return WaitOpen<GameQuitPanel>();
    }
};
}  // namespace

TEST_F(ForfeitPagesFlow, LeavingAMainLevelShowsEachPageOnceBeforeTheLevelIsLeft) {
    BootIntoFirstLevel();
    StreaksRunning();
    const int lives = AssetDataMgr::GetAssetData(AssetType::Life).count();
    GameQuitPanel* quit = Quit();
    ASSERT_NE(quit, nullptr);
    const std::string p1 = "Content/CloseGroup1", p2 = "Content/CloseGroup2", p3 = "Content/CloseGroup3";
    EXPECT_FALSE(Active(quit, p1) || Active(quit, p2) || Active(quit, p3)) << "no page before the first tap";

    // Page one: the league cup streak alone (3 wins: the middle badge, no multiplier text).
    ASSERT_TRUE(Tap(quit->GetGameObject("Content/quit_btn")));
    ASSERT_TRUE(UIManager::Instance().IsOpen<GameQuitPanel>()) << "a page keeps the panel open";
    EXPECT_TRUE(Active(quit, p1));
    EXPECT_TRUE(Active(quit, p1 + "/rankCup"));
    EXPECT_FALSE(Active(quit, p1 + "/winning") || Active(quit, p1 + "/ballTask"));
    EXPECT_EQ(Sprite(quit, p1 + "/rankCup/rank2_4"), "Assets/UI3.0/pic/doubl_rewards_02_01.png");
    EXPECT_EQ(Text(quit, p1 + "/rankCup/rank2_4/Text"), "");
    EXPECT_EQ(Text(quit, p1 + "/des"), UtilsString::LanguageText(Language_Key::LG_GameFail_LeagueScore));
    EXPECT_EQ(Text(quit, "Content/tips_text"), "") << "the question gives way to the page";

    // Page two: the mining streak, its stage's cart and its schedule.
    ASSERT_TRUE(Tap(quit->GetGameObject("Content/quit_btn")));
    EXPECT_FALSE(Active(quit, p1));
    EXPECT_TRUE(Active(quit, p2 + "/mine"));
    EXPECT_FALSE(Active(quit, p2 + "/HundredBattles") || Active(quit, p2 + "/balloon"));
    EXPECT_EQ(Sprite(quit, p2 + "/mine/icon"), "Assets/Arts/Textures/Single/Winning/mine_2.png");
    EXPECT_EQ(Text(quit, p2 + "/mine/num").rfind("2/", 0), 0u);
    EXPECT_EQ(quit->GetComponent<plat::Animator>(p2)->currentStateName(0), "DailyTaskShow");

    // Page three: the star multiplier in force.
    ASSERT_TRUE(Tap(quit->GetGameObject("Content/quit_btn")));
    EXPECT_TRUE(Active(quit, p3));
    EXPECT_TRUE(Active(quit, p3 + "/winningRank/items/x3"));
    EXPECT_FALSE(Active(quit, p3 + "/winningRank/items/x2"));
    EXPECT_EQ(Text(quit, p3 + "/des"), UtilsString::LanguageText(Language_Key::GameFail_Multiplier));
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Life).count(), lives) << "nothing is spent on the pages";

    // No page left: the level is left, at a life.
    ASSERT_TRUE(Tap(quit->GetGameObject("Content/quit_btn")));
    ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<MainWindow>(); }, 600), 0);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Life).count(), lives - 1);
}

TEST_F(ForfeitPagesFlow, DecliningToContinueShowsThePagesInPlaceOfTheReviveRow) {
    BootIntoFirstLevel();
    MineMissoinDataMgr* mine = MineMissoinDataMgr::Instance();
    mine->_isExpire = 0;
    mine->_successiveVictoryCount = 1;
    UIManager::Instance().OpenUI<ContinuePanel>(std::make_shared<ContinuePanelData>(FailType::NoStep));
    ContinuePanel* panel = WaitOpen<ContinuePanel>();
    ASSERT_NE(panel, nullptr);
    TicksUntil([] { return false; }, 120);  // the close button comes up after 1.5 s
    const std::string main = "Content/Content/main/";
    EXPECT_TRUE(Active(panel, main + "Center/Content/end2"));
    ASSERT_TRUE(Tap(panel->GetGameObject("Content/close_btn")));
    EXPECT_TRUE(UIManager::Instance().IsOpen<ContinuePanel>());
    EXPECT_TRUE(Active(panel, main + "CloseGroup2"));
    EXPECT_TRUE(Active(panel, main + "CloseGroup2/mine"));
    EXPECT_FALSE(Active(panel, main + "Center/Content/end2")) << "the revive row gives way";
    EXPECT_FALSE(Active(panel, main + "CloseGroup1") || Active(panel, main + "CloseGroup3"));
    EXPECT_EQ(Text(panel, main + "CloseGroup2/des"),
              UtilsString::LanguageText(Language_Key::LG_GameFail_CrystalMission));
}

TEST(ForfeitBlocks, TheStreakPictureAndTheLeagueBadgeFollowTheirCounts) {
    EXPECT_EQ(CloseGroupOne::WinningPicture(7), "Assets/Arts/Textures/Single/Winning/WinContinue_5.png");
    EXPECT_EQ(CloseGroupOne::WinningPicture(2), "Assets/Arts/Textures/Single/Winning/WinContinue_2.png");
    EXPECT_FLOAT_EQ(CloseGroupOne::GetSize(3), 0.95f);
    EXPECT_FLOAT_EQ(CloseGroupOne::GetSize(5), 0.8f);
    EXPECT_FLOAT_EQ(CloseGroupOne::GetSize(6), 1.0f);
}
