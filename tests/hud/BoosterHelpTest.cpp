// The booster help opens from the start panel's "?" and closes by its close button or a tap
// beside the card; the lose panel's help opens it too.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "AppBootFixture.h"
#include "hud/GameLosePanel.h"
#include "hud/GameStartPanel.h"
#include "level/LevelInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/HowUsePropsPanel.h"
#include "ui/PublicRewardsTips.h"
#include "ui/UIRoot.h"

namespace {

// Drives the start and lose panels over the booted first level by tapping their buttons and
// reading the views that open. One test follows the booster help from both panels and measures
// where the lose panel's button lies; the other reads the bubble that the multiplier badge opens.
// Each step depends on the interface having settled: a view is awaited with WaitOpen before it is
// tapped, and a few frames run after a close before the next open. The bubble belongs to UIRoot
// rather than to a panel, so it is the same state for both panels.
class BoosterHelp : public AppBoot {};

TEST_F(BoosterHelp, TheHelpButtonsOpenTheBoosterHelpWhichItsCloseButtonAndItsBackgroundClose) {
    BootIntoFirstLevel();
    LevelInfo info;
    info.levelTargetInfos = {{0, 0, 0}};
    UIManager::Instance().OpenUI<GameStartPanel>(
        std::make_shared<GameStartPanelData>(LevelType::Theme, 0, &info, false, nullptr));
    // WaitOpen gives null only when the view is not open at the end of the wait, so the check
    // below is about opening, not about the animation having finished.
    GameStartPanel* start = WaitOpen<GameStartPanel>(120);
    ASSERT_NE(start, nullptr);
    // {button that closes the help}
    for (const char* closer : {"Content/close_btn", "Background"}) {
        // The same start panel pointer serves both passes, so the second pass also shows that the
        // panel takes taps again after the help has closed.
        ASSERT_TRUE(Tap(start->GetGameObject("Content/prop_content/Btn_Help"))) << closer;
        HowUsePropsPanel* help = WaitOpen<HowUsePropsPanel>(120);
        ASSERT_NE(help, nullptr) << closer;
        EXPECT_TRUE(UIManager::Instance().IsOpen<GameStartPanel>()) << "the start panel stays beneath";
        ASSERT_TRUE(Tap(help->GetGameObject(closer))) << closer;
        // TicksUntil counts frames from 1 and returns -1 at its limit, so a positive result means
        // the help closed within 240 frames.
        EXPECT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<HowUsePropsPanel>(); }, 240), 0)
            << closer;
        TicksUntil([] { return false; }, 5);
    }
    UIManager::Instance().CloseUI<GameStartPanel>(false, false);
    TicksUntil([] { return false; }, 5);

    UIManager::Instance().OpenUI<GameLosePanel>();
    GameLosePanel* lose = WaitOpen<GameLosePanel>(240);
    ASSERT_NE(lose, nullptr);
    // Its "?" stands clear of the target strip and of every booster slot, inside the panel.
    const auto box = [](plat::GameObject* go) {
        // Two opposite corners are converted to canvas space and then sorted, giving {min x, min
        // y, max x, max y} even if an axis is flipped: corners (30, 80) and (10, 20) become {10,
        // 20, 30, 80}.
        auto* r = go->GetComponent<plat::RectTransform>();
        const plat::Rect rc = r->rect();
        const plat::Vector2 a = r->LocalToCanvas({rc.x, rc.y}), b = r->LocalToCanvas({rc.x + rc.width, rc.y + rc.height});
        return std::array<float, 4>{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    const auto apart = [](const std::array<float, 4>& p, const std::array<float, 4>& q) {
        // Separation on one axis is enough, and a shared edge counts as apart: {0, 0, 10, 10} and
        // {10, 0, 20, 10} pass because 10 <= 10.
        return p[2] <= q[0] || q[2] <= p[0] || p[3] <= q[1] || q[3] <= p[1];
    };
    const auto help = box(lose->GetGameObject("Content/Btn_Help"));
    std::vector<plat::GameObject*> others{lose->GetGameObject("Content/TargetItemContainer")};
    // Hidden slots are left out, since they cover nothing on the screen.
    for (plat::Transform* slot : lose->GetGameObject("Content/prop_trans")->transform()->children())
        if (slot->gameObject()->activeInHierarchy()) others.push_back(slot->gameObject());
    for (plat::GameObject* other : others)
        EXPECT_TRUE(apart(help, box(other))) << "the help button touches " << other->name();
    const auto panel = box(lose->GetGameObject("Content/PopupBackground"));
    EXPECT_TRUE(help[0] >= panel[0] && help[2] <= panel[2] && help[1] >= panel[1] && help[3] <= panel[3]);
    ASSERT_TRUE(Tap(lose->GetGameObject("Content/Btn_Help")));
    EXPECT_NE(WaitOpen<HowUsePropsPanel>(120), nullptr);
}

// The multiplier badge of a hard level tells what a win there brings: 10 coins times 2 x
// difficulty + 1, and no stars.
TEST_F(BoosterHelp, TheMultiplierBadgesOfTheStartAndLosePanelsShowTheirWinsCoins) {
    BootIntoFirstLevel();
    // {difficulty, badge text, coins}
    const struct {
        // Difficulty 1 gives 2 x 1 + 1 = 3 and 10 x 3 = 30 coins; difficulty 2 gives 5 and 50.
        int difficulty;
        const char* badge;
        const char* coins;
    } cases[] = {{1, "x3", "30"}, {2, "x5", "50"}};
    for (const auto& c : cases) {
        LevelInfo info;
        info.levelTargetInfos = {{0, 0, 0}};
        info.difficulty = c.difficulty;
        UIManager::Instance().OpenUI<GameStartPanel>(
            std::make_shared<GameStartPanelData>(LevelType::Theme, 0, &info, false, nullptr));
        GameStartPanel* start = WaitOpen<GameStartPanel>(120);
        ASSERT_NE(start, nullptr);
        plat::GameObject* badge = start->GetGameObject("Content/MagnificationTips");
        // Tap returns false for an inactive object, so this also checks that the badge is visible.
        ASSERT_TRUE(Tap(badge)) << c.difficulty << ": the badge shows on a hard level";
        EXPECT_EQ(start->GetComponent<plat::Text>("Content/MagnificationTips/TMP_Count")->text(), c.badge);
        PubRewardsTips_1* tip = UIRoot::Ensure()->RewardsTips_1();
        ASSERT_NE(tip, nullptr) << c.difficulty;
        EXPECT_TRUE(tip->gameObject()->activeSelf());
        EXPECT_EQ(tip->CountText(0)->text(), c.coins);
        EXPECT_FALSE(tip->CountText(2)->gameObject()->activeSelf()) << "no stars";
        for (int i = 0; i < 5; ++i) {
            plat::Text* count = tip->CountText(i);
            // Unused count slots stay hidden and need no icon; each shown one must have an "icon"
            // child with a sprite set.
            if (!count->gameObject()->activeSelf()) continue;
            plat::Transform* icon = count->transform()->Find("icon");
            ASSERT_NE(icon, nullptr) << i << ": a count is written beside the picture of what it counts";
            auto* img = icon->gameObject()->GetComponent<plat::Image>();
            EXPECT_TRUE(img && !img->sprite().empty()) << i;
        }
        // A quick tap anywhere (press and release in one frame) takes the bubble away.
        ASSERT_TRUE(Tap(start->GetGameObject("Content/title_text")));
        TicksUntil([] { return false; }, 2);
        EXPECT_FALSE(tip->gameObject()->activeSelf()) << c.difficulty;
        // The panel's data was given the address of this pass's info, so the panel is closed
        // before info goes out of scope.
        UIManager::Instance().CloseUI<GameStartPanel>(false, false);
        TicksUntil([] { return false; }, 5);
    }
    // The lose panel's badge (shown on hard main levels; the first level is not one).
    UIManager::Instance().OpenUI<GameLosePanel>();
    GameLosePanel* lose = WaitOpen<GameLosePanel>(240);
    ASSERT_NE(lose, nullptr);
    plat::GameObject* badge = lose->GetGameObject("Content/MagnificationTips");
    ASSERT_NE(badge, nullptr);
    // Shown by hand, because Tap would refuse the badge while it is hidden.
    badge->SetActive(true);
    ASSERT_TRUE(Tap(badge));
    PubRewardsTips_1* tip = UIRoot::Ensure()->RewardsTips_1();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    // The plain win, as the formula gives for difficulty 0: 10 x (2 x 0 + 1) = 10.
    EXPECT_EQ(tip->CountText(0)->text(), "10");
}
}  // namespace
