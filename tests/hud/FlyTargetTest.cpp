// Flights into the HUD's counters: the batch that leaves the frame after it was asked for
// (lowest first, each later one slower, big batches faster), the bulge of the path, and the
// collect flights of the target counter: a number that goes down as its picture lands, only
// ever downwards, and flights of a level that has ended never landing in the next one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../level/LevelRunFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "hud/FlyTargetAnimation.h"
#include "hud/TargetItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/store/Addressables.h"
#include "platform/ui/Text.h"

using plat::GameObject;

namespace {
class FlyRun : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        host = GameObject::Create("Fly");
        fly = host->AddComponent<FlyTargetAnimation>();
        target = GameObject::Create("Target");
        target->transform()->SetPosition({0, 500, 0});
    }
    void TearDown() override {
        FlyTargetAnimation::DropAll();
        LevelRun::TearDown();
    }
    GameObject* Ball(float y) {
        GameObject* b = GameObject::Create("Ball");
        b->transform()->SetPosition({0, y, 0});
        return b;
    }
    GameObject* host = nullptr;
    GameObject* target = nullptr;
    FlyTargetAnimation* fly = nullptr;
};

TEST_F(FlyRun, ABatchLeavesNextFrameLowestFirstEachLaterOneSlower) {
    struct Landing {
        float y;
        float at;
    };
    std::vector<Landing> landed;
    for (float y : {5.0f, -3.0f, 1.0f}) {
        GameObject* b = Ball(y);
        fly->MergeMove(b->transform(), target->transform(), [&landed, y] {
            landed.push_back({y, plat::Time::time()});
        });
    }
    EXPECT_EQ(fly->Pending(), 3);
    EXPECT_EQ(FlyTargetAnimation::FlightsInAir(), 0);
    plat::Engine::Tick();
    EXPECT_EQ(fly->Pending(), 0);
    EXPECT_EQ(FlyTargetAnimation::FlightsInAir(), 3);
    const float start = plat::Time::time();
    ASSERT_TRUE(TickUntil([&] { return landed.size() == 3; }, 400));
    ASSERT_EQ(landed.size(), 3u);
    const float frame = 1.0f / plat::Application::targetFrameRate();
    const float durations[] = {2.0f, 2.2f, 2.4f};
    const float order[] = {-3, 1, 5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(landed[i].y, order[i]);
        EXPECT_NEAR(landed[i].at - start, durations[i], 2.5f * frame) << i;
    }
    EXPECT_EQ(FlyTargetAnimation::FlightsInAir(), 0);
}

TEST_F(FlyRun, BatchRateAndTheMiddlePointRule) {
    EXPECT_FLOAT_EQ(FlyTargetAnimation::BatchRate(5), 1.0f);
    EXPECT_FLOAT_EQ(FlyTargetAnimation::BatchRate(10), 1.4f);
    EXPECT_FLOAT_EQ(FlyTargetAnimation::BatchRate(20), 1.8f);
    // w = h = 10: far on y, near on x, in both directions.
    EXPECT_FLOAT_EQ(fly->GetNum(fly->w, 0, 3), 1.5f);
    EXPECT_FLOAT_EQ(fly->GetNum(fly->h, 0, 100), 10.0f);
    EXPECT_FLOAT_EQ(fly->GetNum(fly->w, 0, -3), 1.5f);
    EXPECT_FLOAT_EQ(fly->GetNum(fly->h, 0, -100), -10.0f);
    EXPECT_EQ(FlyTargetAnimation::CountPascalTriangle(4), (std::vector<int>{1, 3, 3, 1}));
    EXPECT_TRUE(FlyTargetAnimation::CountPascalTriangle(0).empty());
    const plat::Vector2 mid = FlyTargetAnimation::GetBesierPoint({}, {{0, 0}, {1.5f, 10}, {3, 100}}, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 1.5f);
    EXPECT_FLOAT_EQ(mid.y, 30.0f);
}

TEST_F(FlyRun, AFlightWithoutCallbackEndsAtTheTargetAndAMoveStopsWithItsComponent) {
    GameObject* b = Ball(0);
    fly->MergeMove(b->transform(), target->transform(), {});
    plat::Engine::Tick();
    EXPECT_EQ(FlyTargetAnimation::FlightsInAir(), 1);
    ASSERT_TRUE(TickUntil([] { return FlyTargetAnimation::FlightsInAir() == 0; }, 400));
    EXPECT_NEAR(b->transform()->position().y, 500, 0.01f);
    // A single Move belongs to its component: hiding it stops the flight without a callback.
    bool called = false;
    fly->Move(
        Ball(0)->transform(), target->transform(), 0, [&called] { called = true; }, 1, 0.85f);
    plat::Engine::Tick();
    host->SetActive(false);
    EXPECT_EQ(FlyTargetAnimation::FlightsInAir(), 0);
    for (int i = 0; i < 200; ++i) plat::Engine::Tick();
    EXPECT_FALSE(called);
}

// The counter bound to a copy of the game window's template, with its flight component.
class CollectFlights : public FlyRun {
protected:
    void SetUp() override {
        FlyRun::SetUp();
        root = plat::Addressables::InstantiateSync("Assets/Arts/Prefabs/UI/GameWindow.prefab");
        ASSERT_NE(root, nullptr);
        item.Bind(root->transform()->Find("top/target/targetRoot")->gameObject());
        item.SetFlyAnimation(fly);
        item.OnEnable();
    }
    void TearDown() override {
        item.OnDisable();
        FlyRun::TearDown();
    }
    std::string Num(int slot) {
        auto* t = root->transform()
                      ->Find("top/target/targetRoot/collect/slot_" + std::to_string(slot) + "/num")
                      ->gameObject()
                      ->GetComponent<plat::Text>();
        return t->text();
    }
    static void Clear(int style) {
        TypeEventSystem::Send(EventType::TargetValueChange{3, style, 0, 1, false, {0, 0}, 0, 0});
    }
    GameObject* root = nullptr;
    TargetItem item;
};

constexpr int kRed = 0, kGhost = 113, kButterfly = 10006;

TEST_F(CollectFlights, ASharedFlightCountsWhenItLandsAGhostAtOnce) {
    item.InitData({{3, kRed, 5}, {3, kGhost, 3}}, false);
    Clear(kRed);
    Clear(kGhost);
    // The ghost has no flight; the red ball's number waits for its picture.
    EXPECT_EQ(Num(1), "2");
    EXPECT_EQ(Num(0), "5");
    EXPECT_EQ(item.FlightsPending(), 1);
    ASSERT_TRUE(TickUntil([this] { return item.FlightsPending() == 0; }, 400));
    EXPECT_EQ(Num(0), "4");
    EXPECT_EQ(item.CollectCount(0), 4);
}

TEST_F(CollectFlights, OwnFlightsOfOneSlotOnlyEverLowerTheNumber) {
    item.InitData({{3, kButterfly, 5}}, false);
    for (int i = 0; i < 3; ++i) Clear(kButterfly);
    EXPECT_EQ(item.CollectCount(0), 2);  // lowered as they leave
    EXPECT_EQ(Num(0), "5");              // shown as they land
    std::vector<std::string> shown;
    ASSERT_TRUE(TickUntil(
        [&] {
            shown.push_back(Num(0));
            return item.FlightsPending() == 0;
        },
        600));
    EXPECT_EQ(Num(0), "2");
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(std::stoi(shown[i]), std::stoi(shown[i - 1]));
}

TEST_F(CollectFlights, FlightsInTheAirWhenTheLevelEndsNeverLandInTheNext) {
    item.InitData({{3, kRed, 5}, {3, kButterfly, 4}}, false);
    Clear(kRed);
    Clear(kButterfly);
    plat::Engine::Tick();
    EXPECT_EQ(item.FlightsPending(), 2);
    // The next level fills the counter while both are on their way.
    item.InitData({{3, kRed, 7}, {3, kButterfly, 6}}, false);
    EXPECT_EQ(item.FlightsPending(), 0);
    EXPECT_EQ(FlyTargetAnimation::FlightsInAir(), 0);
    for (int i = 0; i < 300; ++i) plat::Engine::Tick();
    EXPECT_EQ(Num(0), "7");
    EXPECT_EQ(Num(1), "6");
    EXPECT_EQ(item.CollectCount(0), 7);
    // Their pictures went back to the pool.
    EXPECT_GE(EffectManager::Instance().PooledCount(10048), 1u);
    EXPECT_GE(EffectManager::Instance().PooledCount(10135), 1u);
}
TEST_F(CollectFlights, ADragonEyeFliesIntoTheCounterAndCountsNothing) {
    item.InitData({{3, kRed, 5}}, false);
    const size_t pooled = EffectManager::Instance().PooledCount(10578);
    // Another style's event flies nothing.
    TypeEventSystem::Send(EventType::BallFlyTarget{BallStyle::Red, BallStyle::Red, {0, 0}});
    for (int i = 0; i < 60; ++i) plat::Engine::Tick();
    EXPECT_EQ(FlyTargetAnimation::FlightsInAir(), 0);
    TypeEventSystem::Send(EventType::BallFlyTarget{BallStyle::DragonEyes, BallStyle::Blue, {100, -200}});
    // It waits half a second where it was cleared, then flies.
    plat::Engine::Tick();
    EXPECT_EQ(FlyTargetAnimation::FlightsInAir(), 0);
    ASSERT_TRUE(TickUntil([] { return FlyTargetAnimation::FlightsInAir() == 1; }, 120));
    ASSERT_TRUE(TickUntil([] { return FlyTargetAnimation::FlightsInAir() == 0; }, 400));
    for (int i = 0; i < 5; ++i) plat::Engine::Tick();
    EXPECT_EQ(Num(0), "5");
    EXPECT_EQ(item.CollectCount(0), 5);
    EXPECT_EQ(EffectManager::Instance().PooledCount(10578), pooled + 1) << "the eye went back to its pool";
    // Two eyes in the air at once each go back, and so do the next two.
    for (int round = 0; round < 2; ++round) {
        const size_t before = EffectManager::Instance().PooledCount(10578);
        TypeEventSystem::Send(EventType::BallFlyTarget{BallStyle::DragonEyes, BallStyle::Red, {100, -200}});
        TypeEventSystem::Send(EventType::BallFlyTarget{BallStyle::DragonEyes, BallStyle::Green, {-100, 200}});
        ASSERT_TRUE(TickUntil([] { return FlyTargetAnimation::FlightsInAir() == 2; }, 120)) << round;
        ASSERT_TRUE(TickUntil([] { return FlyTargetAnimation::FlightsInAir() == 0; }, 400)) << round;
        for (int i = 0; i < 5; ++i) plat::Engine::Tick();
        EXPECT_EQ(EffectManager::Instance().PooledCount(10578), std::max<size_t>(before, 2)) << round;
    }
    EXPECT_EQ(item.CollectCount(0), 5);
    // Skins by the cleared colour; other colours keep the template's.
    const std::pair<int, std::string> skins[] = {{0, "orange"}, {1, "yellow"}, {2, "blue"}, {3, "red"},
                                                 {4, "green"}, {5, "purple"}, {6, ""}, {-1, ""}};
    for (const auto& [colour, skin] : skins) EXPECT_EQ(TargetItem::EyeSkin(colour), skin) << colour;
}
}  // namespace
