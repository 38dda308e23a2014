// The win-streak chest: the chest of the streak is drawn, its props jump one after another and
// each ball is replaced as its prop lands; the chest goes once the sequence ends.
#include <gtest/gtest.h>

#include <vector>

#include "../level/LevelRunFixture.h"
#include "fx/FiveWinsAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"

namespace {
TEST(FiveWinsChest, ChestOfTheStreak) {
    EXPECT_EQ(FiveWinsAnimation::ChestAddress(0), "Assets/Arts/Prefabs/UI/WinningStreakChest_1.prefab");
    EXPECT_EQ(FiveWinsAnimation::ChestAddress(1), "Assets/Arts/Prefabs/UI/WinningStreakChest_1.prefab");
    EXPECT_EQ(FiveWinsAnimation::ChestAddress(7), "Assets/Arts/Prefabs/UI/WinningStreakChest_5.prefab");
}

class FiveWinsRun : public LevelRun {};

TEST_F(FiveWinsRun, PropsJumpOneAfterAnotherAndEachBallIsReplacedAsItLands) {
    FiveWinsAnimation& fw = FiveWinsAnimation::Instance();
    const int owner = 0;
    std::vector<float> replaced;
    std::vector<bool> ballHidden;
    plat::GameObject* chest = nullptr;
    bool done = false;
    fw.Move(
        3, {{-200, 0, 0}, {0, 0, 0}, {200, 0, 0}},
        [&](int i, BallStyle style) -> BaseBall* {
            replaced.push_back(plat::Time::time());
            EXPECT_EQ(style, FiveWinsAnimation::PropStyle(i));
            // The prop that lands is hidden as its ball is replaced.
            plat::Transform* prop =
                chest ? chest->transform()->Find(std::to_string(static_cast<int>(style)) + "/Prop/Ball")
                      : nullptr;
            ballHidden.push_back(prop && !prop->gameObject()->activeSelf());
            return nullptr;
        },
        [&] { done = true; }, nullptr, &owner);
    const float start = plat::Time::time();
    chest = fw.Chest(&owner);
    ASSERT_NE(chest, nullptr);
    plat::Transform* props = chest->transform()->Find("Chest_An/porps");
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(props->childCount(), 3);
    // A quarter of a second into its flight the first prop has left the chest's hierarchy and
    // draws above the window.
    ASSERT_TRUE(TickUntil([&] { return plat::Time::time() - start >= 1.0f + 0.33f + 0.25f; }, 200));
    plat::Transform* first = chest->transform()->Find("118/Prop");
    ASSERT_NE(first, nullptr);
    auto* canvas = first->gameObject()->GetComponent<plat::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), 18);
    ASSERT_TRUE(TickUntil([&] { return done; }, 400));
    ASSERT_EQ(replaced.size(), 3u);
    const float frame = 1.0f / plat::Application::targetFrameRate();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(replaced[i] - start, 1.0f + 0.1f * i + 0.33f + 0.5f, 2.5f * frame) << i;
        EXPECT_TRUE(ballHidden[i]) << i;
    }
    EXPECT_EQ(fw.Chest(&owner), nullptr);
}
}  // namespace
