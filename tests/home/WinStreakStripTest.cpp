// The win-streak strip as the lose panel's template carries it: after a win the newest chest
// opens a second later and the slider grows to it; a long streak shows all five chests open at
// once; after a loss the chests close from the highest down and the slider shrinks away.
#include "HomeFixture.h"
#include "events/streak/FiveWins.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/store/Addressables.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"

namespace {
using State = FiveWins::E_WinningPanelState;

// The strip is tested on the real panel template: SetUp creates the panel, switches its "Winning"
// part on and adds FiveWins to it. Each test starts the strip with Initialized, which sets the
// first picture from the state and the streak, and then lets frames pass to see what the animation
// changes. Chest states, slider width and the count text are read separately, since they do not
// all change at the same moment.
class WinStreakStrip : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        panel = plat::Addressables::InstantiateSync("Assets/Arts/Prefabs/UI/GameLosePanel.prefab",
                                                    UIRoot::Ensure()->transform());
        ASSERT_NE(panel, nullptr);
        plat::Transform* t = panel->transform()->Find("Winning");
        ASSERT_NE(t, nullptr);
        t->gameObject()->SetActive(true);
        strip = t->gameObject()->AddComponent<FiveWins>();
    }
    void TearDown() override {
        // The panel is null if SetUp failed to create it. One frame runs after the destruction,
        // before the home fixture is taken down.
        if (panel) plat::GameObject::Destroy(panel);
        Frames(1);
        HomeFixture::TearDown();
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60)); }
    std::string Count() const { return strip->sliderNumText.Get()->text(); }
    plat::GameObject* panel = nullptr;
    FiveWins* strip = nullptr;
};
}  // namespace

TEST_F(WinStreakStrip, AFirstWinOpensItsChestASecondLaterAndGrowsTheSlider) {
    // The streak is set in the daily-task data as well as passed to the strip, and both give the
    // same number.
    DailyTaskDataMgr::Instance()->winningCount = 1;
    strip->Initialized(0, State::GameWin, 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(strip->ChestState(i), "winningstreakChest_closeNormal") << i;
    // The strip first shows the state before the win, so the slider and the text start from zero
    // although the streak is already 1.
    EXPECT_FLOAT_EQ(strip->SliderWidth(), 0);
    EXPECT_EQ(Count(), "0/5");
    Seconds(1.1f);
    EXPECT_EQ(strip->ChestState(0), "winningstreakChest_win");
    EXPECT_TRUE(strip->effectTrans.Get()->activeSelf()) << "the glow comes with the chest";
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(strip->SliderWidth(), 190);
    EXPECT_EQ(Count(), "1/5");
}

TEST_F(WinStreakStrip, ALongStreakShowsEveryChestOpenWithTheGlowOnTheLast) {
    DailyTaskDataMgr::Instance()->winningCount = 7;
    strip->Initialized(1, State::GameWin, 7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(strip->ChestState(i), "winningstreakChest_openNormal") << i;
    plat::GameObject* glow = strip->effectTrans.Get();
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->activeSelf());
    const plat::Vector3 chest = strip->chestAnimators[4].Get()->transform()->localPosition();
    // The glow sits 98 above the fifth chest, index 4, and the streak of 7 is shown as 5/5.
    EXPECT_FLOAT_EQ(glow->transform()->localPosition().y, chest.y + 98);
    EXPECT_FLOAT_EQ(glow->transform()->localScale().x, 130);
    EXPECT_EQ(Count(), "5/5");
    Seconds(1.5f);
    EXPECT_EQ(strip->ChestState(4), "winningstreakChest_openNormal") << "nothing animates";
}

TEST_F(WinStreakStrip, ALossClosesTheChestsFromTheHighestDownAndEmptiesTheSlider) {
    strip->Initialized(0, State::GameLose, 3);
    EXPECT_EQ(Count(), "3/5");
    EXPECT_FALSE(strip->effectTrans.Get()->activeSelf());
    // The third chest closes at once, and the others follow one by one: the second within 0.25 s
    // and the first within about a second.
    EXPECT_EQ(strip->ChestState(2), "winningstreakChest_close");
    EXPECT_EQ(strip->ChestState(1), "winningstreakChest_openNormal");
    Seconds(0.25f);
    EXPECT_EQ(strip->ChestState(1), "winningstreakChest_close");
    EXPECT_EQ(strip->ChestState(0), "winningstreakChest_openNormal");
    Seconds(0.8f);
    EXPECT_EQ(strip->ChestState(0), "winningstreakChest_close");
    EXPECT_FLOAT_EQ(strip->SliderWidth(), 0);
    EXPECT_EQ(Count(), "1/5");

    // No streak: the slider is empty and nothing moves.
    strip->Initialized(0, State::GameLose, 0);
    EXPECT_EQ(Count(), "0/5");
    Seconds(0.5f);
    EXPECT_EQ(strip->ChestState(0), "winningstreakChest_closeNormal");
}

TEST_F(WinStreakStrip, TheSliderColoursThePointsItHasPassed) {
    strip->Initialized(0, State::GameStart, 0);
    strip->SetSlider(3);
    ASSERT_EQ(strip->sliderPonitImage.size(), 4u);
    const std::string green = strip->greenImage;
    // The four points lie between five chests. A streak of 3 has passed the first two, and the
    // third keeps its other picture.
    EXPECT_EQ(strip->sliderPonitImage[0].Get()->sprite(), green);
    EXPECT_EQ(strip->sliderPonitImage[1].Get()->sprite(), green);
    EXPECT_NE(strip->sliderPonitImage[2].Get()->sprite(), green);
    // No frame has run since SetSlider, so the width is set directly and not animated.
    EXPECT_FLOAT_EQ(strip->SliderWidth(), 595);
    // Counts outside the strip stay within the bar: 9 gives 1050 and -1 gives 0.
    EXPECT_EQ(FiveWins::GetSliderW(9), 1050);
    EXPECT_EQ(FiveWins::GetSliderW(-1), 0);
}
