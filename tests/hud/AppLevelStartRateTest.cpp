// A level started from the home screen (Play, then the start panel's Start) reaches play on the
// same logic frames after its loading began at any drawing rate of the window: the loading
// frames, the opening's stages and the tracks' push-in count logic frames, however the drawn
// frames fall.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "AppBootFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"

namespace {
class AppLevelStartRate : public AppBoot {
protected:
    struct Start {
        int loaded = -1;  // logic frame the level's loading began on
        int ready = -1;   // logic frames after it: the opening handed over to "ready"
        int pushed = -1;  // logic frames after it: the tracks' push-in ended
    };
    // Boots a returning player into level `level` with each drawn frame's rate taken in turn
    // from `rates`.
    Start BootAt(int level, const std::vector<int>& rates) {
        Start s;
        auto loaded = TypeEventSystem::Register<EventType::LevelLoaded>(
            this, std::function<void(const EventType::LevelLoaded&)>(
                      [&s](const auto&) { s.loaded = GameController::g_CurLogicFrame; }));
        auto ready = TypeEventSystem::Register<EventType::OpeningStageChange>(
            this, std::function<void(const EventType::OpeningStageChange&)>([&s](const auto& e) {
                if (e.stage == OpeningStage::TowerAnim) s.ready = GameController::g_CurLogicFrame - s.loaded;
            }));
        auto pushed = TypeEventSystem::Register<EventType::GameBeReady>(
            this, std::function<void(const EventType::GameBeReady&)>([&s](const auto&) {
                if (s.pushed < 0) s.pushed = GameController::g_CurLogicFrame - s.loaded;
            }));
        size_t next = 0;
        auto pick = [&rates, &next] { plat::Application::SetTargetFrameRate(rates[next++ % rates.size()]); };
        pick();
        const int rateSystem = plat::Engine::AddSystem(plat::FramePhase::Late, pick);
        BootIntoLevel(level);
        plat::Engine::RemoveSystem(rateSystem);
        plat::Application::SetTargetFrameRate(60);
        return s;
    }
};

TEST_F(AppLevelStartRate, PlayStartsOnTheSameLogicFrameAfterTheLoadingAtAnyDrawingRate) {
    constexpr int kLevel = 9;
    const Start atSixty = BootAt(kLevel, {60});
    ASSERT_GE(atSixty.loaded, 0);
    ASSERT_GT(atSixty.ready, 0);
    ASSERT_GT(atSixty.pushed, atSixty.ready);
    const std::vector<std::vector<int>> windows = {{23}, {144}, {144, 30, 4, 60, 240, 12, 90}};
    for (const std::vector<int>& rates : windows) {
        SCOPED_TRACE(::testing::PrintToString(rates));
        TearDown();
        SetUp();
        const Start s = BootAt(kLevel, rates);
        EXPECT_EQ(s.ready, atSixty.ready);
        EXPECT_EQ(s.pushed, atSixty.pushed);
    }
}
}  // namespace
