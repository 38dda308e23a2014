// The chapter-chest segments, the home card's chest rule and the chapter panel's rows.
#include <gtest/gtest.h>

#include "../app/DataMgrTest.h"
#include "app/Global.h"
#include "app/configs/ThemeConfig.h"
#include "home/Chapter.h"
#include "home/Item_ChapterPanel.h"
#include "home/MainMap.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"

namespace {
// Checks how passed levels turn into chest segments, when a chest can be claimed and when the home
// card moves on to the next theme, against small config tables written for the purpose. Passed
// sets the current theme and its level count; MainMap's queries weigh these against
// themeChestIndex, which records how far chests were claimed. ClaimDone advances that record and,
// after the last chest, the theme. All of this is static or singleton state, so it is reset around
// each test. The last tests cover the bar and scroll arithmetic, the unlocking of the next theme
// and the island waves.
class ChestRuleTest : public DataFixture {
protected:
    void WriteTables() override {
        // The base writes its tables first, so the two files below replace any of the same name.
        DataFixture::WriteTables();
        // Theme 1's chests end before its last level; theme 2 has none.
        WriteData("Configs/ThemeConfig.json", R"([
            {"id": 0, "maxLevel": 30, "chests": [10, 20, 30], "chestGiftIds": [7, 8], "chestIconId": [30, 31, 32]},
            {"id": 1, "maxLevel": 30, "chests": [10, 20], "chestGiftIds": [7], "chestIconId": [30, 31]},
            {"id": 2, "maxLevel": 10}])");
        // Rewards are flat runs of three numbers, so gift 8 holds two rewards.
        WriteData("Configs/GiftConfig.json", R"([
            {"id": 7, "rewards": [1, 0, 100]}, {"id": 8, "rewards": [1, 0, 200, 0, 1, 3600]}])");
    }
    void SetUp() override {
        DataFixture::SetUp();
        // Tables stay loaded across tests, so they are dropped here to have the files of this
        // fixture read.
        ConfigRegistry::UnloadAll();
        LevelManager::ResetForTests();
    }
    // Undoes the set-up in reverse, with the base last.
    void TearDown() override {
        LevelManager::ResetForTests();
        ConfigRegistry::UnloadAll();
        DataFixture::TearDown();
    }
    // Changes the current theme as well as the count, and leaves themeChestIndex alone, so claims
    // made earlier in a test still stand.
    static void Passed(int theme, int count) {
        LevelManager::SetCurrentTheme(theme);
        LevelManager::GetLevelThemeData(theme).passLevel = count;
    }
};
}  // namespace

TEST_F(ChestRuleTest, SegmentsOfATheme) {
    struct Case {
        int theme, k;
        std::optional<ChapterProgress> want;
    };
    // The wanted values are levels passed inside the segment, the segment's length and the chest's
    // index. Reaching 10 already opens the second segment at 0 of 10. After the last chest,
    // without chests or without a row for the theme there is no segment at all.
    for (const Case& c : {Case{0, 0, ChapterProgress{0, 10, 0}}, Case{0, 9, ChapterProgress{9, 10, 0}},
                          Case{0, 10, ChapterProgress{0, 10, 1}}, Case{0, 29, ChapterProgress{9, 10, 2}},
                          Case{0, 30, std::nullopt}, Case{2, 0, std::nullopt}, Case{9, 0, std::nullopt}})
        EXPECT_EQ(Chapter::GetProgress(c.theme, c.k), c.want) << c.theme << "/" << c.k;
    // A chest past the gift list takes the last gift.
    EXPECT_EQ(Chapter::GetReards(0, 0), (std::vector<int>{1, 0, 100}));
    // Chest index 2 is past the two gift ids, so it takes gift 8, the same as index 1 would.
    EXPECT_EQ(Chapter::GetReards(0, 2), (std::vector<int>{1, 0, 200, 0, 1, 3600}));
    EXPECT_EQ(Chapter::ChestIconAddress(30), "Assets/Arts/Textures/Single/AssetIcon/150.png");
}

TEST_F(ChestRuleTest, AChestIsClaimableAtASegmentBoundaryOnceAndNotAtTheFirstLevel) {
    // No level passed also lies on a segment boundary, but no chest has been earned there.
    Passed(0, 0);
    EXPECT_FALSE(MainMap::IsOpenChest());
    Passed(0, 10);
    EXPECT_TRUE(MainMap::IsOpenChest());
    // The record holds a level in the form that covers all themes, not the bare count of the
    // current one.
    PlayerDataMgr::Instance()->themeChestIndex = LevelManager::CurrentPlusPassLevel();
    EXPECT_FALSE(MainMap::IsOpenChest()) << "claimed at this level";
    // At 30 GetProgress has no segment to give, so the finished theme needs its own answer here.
    Passed(0, 30);
    EXPECT_TRUE(MainMap::IsOpenChest()) << "the last chest of a finished theme";
}

TEST_F(ChestRuleTest, AFinishedSegmentStaysClaimableAfterLaterLevelsUntilItIsClaimed) {
    // Two levels past the first chest (the early win panels go straight on): still claimable.
    Passed(0, 12);
    // The answer is the chest's index, so 0 is the first chest and not a sign of none.
    EXPECT_EQ(MainMap::ClaimableChest(), 0);
    MainMap map;
    map.ClaimDone(0);
    // The record takes the chest's own level, 10, and not the 12 passed so far. With the passed
    // level stored, a player at 30 would lose the chests at 20 and 30 by claiming the first.
    EXPECT_EQ(PlayerDataMgr::Instance()->themeChestIndex, LevelManager::PlusLevel(LevelType::Theme, 0, 10));
    EXPECT_FALSE(MainMap::IsOpenChest()) << "claimed, and the next chest is 8 levels away";
    Passed(0, 20);
    EXPECT_EQ(MainMap::ClaimableChest(), 1);
}

TEST_F(ChestRuleTest, PendingChestsOfAFinishedThemeAreClaimedInOrderBeforeTheThemeMovesOn) {
    Passed(0, 30);
    // Nothing claimed yet, so all three chests are pending at once.
    PlayerDataMgr::Instance()->themeChestIndex = 0;
    MainMap map;
    for (int chest = 0; chest < 3; ++chest) {
        ASSERT_EQ(MainMap::ClaimableChest(), chest);
        // The claimable chest is looked up in the current theme, so moving on early would leave
        // the remaining ones behind.
        EXPECT_EQ(LevelManager::CurrentTheme(), 0) << "moved on before chest " << chest;
        map.ClaimDone(chest);
    }
    // The third ClaimDone is the one that moves the theme, and the panel's own theme number has to
    // follow it.
    EXPECT_EQ(LevelManager::CurrentTheme(), 1);
    EXPECT_EQ(PlayerDataMgr::Instance()->MainPanelCurTheme, 1);
    EXPECT_FALSE(MainMap::IsOpenChest()) << "theme 1 starts with nothing to claim";
}

TEST_F(ChestRuleTest, TheChestQueryWritesNoSavedProgress) {
    // 25 of theme 1's 30 levels passed, past its last chest: nothing to claim, and the saved
    // count stays (it used to be overwritten with the theme's level count).
    Passed(1, 25);
    // Marks theme 1's last chest, at level 20, as claimed. The 5 levels passed since lead to no
    // further chest.
    PlayerDataMgr::Instance()->themeChestIndex = LevelManager::PlusLevel(LevelType::Theme, 1, 20);
    EXPECT_FALSE(MainMap::IsOpenChest());
    EXPECT_EQ(LevelManager::GetLevelThemeData(1).passLevel, 25);
    EXPECT_EQ(LevelManager::CurrentTheme(), 1);
    // Even an owed move to the next theme is left to the card's refresh.
    Passed(0, 30);
    // The flag says that the last chest was taken and the move to the next theme is still owed.
    PlayerDataMgr::Instance()->isGetLastChest = true;
    // The result is ignored; the call is made only to see that asking leaves the theme as it is.
    MainMap::IsOpenChest();
    EXPECT_EQ(LevelManager::CurrentTheme(), 0);
    // Returns true when it made the move, and clears the flag so that the move happens once.
    EXPECT_TRUE(MainMap::ApplyOwedThemeMove());
    EXPECT_EQ(LevelManager::CurrentTheme(), 1);
    EXPECT_EQ(PlayerDataMgr::Instance()->MainPanelCurTheme, 1);
    EXPECT_FALSE(PlayerDataMgr::Instance()->isGetLastChest);
}

TEST(ChapterBarTest, AnEmptySegmentShowsAnEmptyBar) {
    EXPECT_FLOAT_EQ(Item_ChapterPanel::BarWidth(0, 0), 0);
    // A segment of length 0 must give width 0 and not a division by zero.
    EXPECT_FLOAT_EQ(Item_ChapterPanel::BarWidth(3, 0), 0);
    EXPECT_FLOAT_EQ(Item_ChapterPanel::BarWidth(5, 10), Item_ChapterPanel::kBarWidth / 2);
    // 12 of 10 is capped at the full width.
    EXPECT_FLOAT_EQ(Item_ChapterPanel::BarWidth(12, 10), Item_ChapterPanel::kBarWidth);
    EXPECT_FLOAT_EQ(Chapter::FocusOffset(1, 660, 1080), 0) << "content shorter than its view";
    EXPECT_FLOAT_EQ(Chapter::FocusOffset(1, 2000, 1080), 220);
    // The offset stops at the content's end: 2000 minus the view's 1080 leaves 920 to scroll.
    EXPECT_FLOAT_EQ(Chapter::FocusOffset(8, 2000, 1080), 920);
}

TEST_F(ChestRuleTest, TheNextThemeUnlocksAtTheLastLevelAndTheIslandWavesFollowTheTheme) {
    Passed(0, 29);
    EXPECT_FALSE(Global::IsUnlockNextTheme());
    Passed(0, 30);
    EXPECT_TRUE(Global::IsUnlockNextTheme());
    EXPECT_TRUE(MainMap::IsUnlockNextTheme());
    // Theme 9 has no config row, so even 100 passed levels unlock nothing.
    Passed(9, 100);
    EXPECT_FALSE(Global::IsUnlockNextTheme()) << "a theme without a row";

    plat::GameObject* waves[] = {plat::GameObject::Create("jungle"), plat::GameObject::Create("north"),
                                 plat::GameObject::Create("volcano")};
    // Global gets handles and not pointers, which lets it notice below that a wave was destroyed.
    Global::maYaJungleWaveGo = waves[0]->handle();
    Global::northernWildernessWaveGo = waves[1]->handle();
    Global::volcanicRemainWaveGo = waves[2]->handle();
    struct Case {
        int theme;
        bool on;
        bool want[3];
    };
    // Waves add up as the theme rises: theme 0 shows one, theme 2 two and theme 3 all three. The
    // flag false hides all of them whatever the theme.
    for (const Case& c : {Case{0, true, {true, false, false}}, Case{2, true, {true, true, false}},
                          Case{3, true, {true, true, true}}, Case{3, false, {false, false, false}}}) {
        LevelManager::SetCurrentTheme(c.theme);
        // Despite the method's name, true is the value that shows the waves.
        Global::CloseIsland(c.on);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(waves[i]->activeSelf(), c.want[i]) << c.theme << " wave " << i;
    }
    // A wave that is gone is skipped.
    plat::GameObject::DestroyImmediate(waves[1]);
    Global::CloseIsland(true);
    EXPECT_TRUE(waves[0]->activeSelf());
    // The handles set above live outside the test, so they are reset before it ends.
    Global::Reset();
}
