// The level's full-screen effects under the game window: switched by the level's events, the
// subscribers' energy entry, and the near-death particles' speed by the chains' distance.
#include <gtest/gtest.h>

#include "../level/LevelRunFixture.h"
#include "app/PlayerDataMgr.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/ScreenEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "ui/UIManager.h"

namespace {
// Sends play and stop events through TypeEventSystem in a running level, then reads the result
// from the ScreenEffect component in the scene. IsActive takes an entry index: near death is 0,
// snow is 1, and energy goes to 4 instead of 2 while SDK_sub_state is 1. TearDown sets that state
// back to 0 and closes the views before the base fixture's teardown.
class ScreenEffects : public LevelRun {
protected:
    void TearDown() override {
        if (PlayerDataMgr* p = PlayerDataMgr::Instance()) p->SDK_sub_state = 0;
        // The views are closed through the manager before it is reset, so the order of these two
        // calls matters.
        UIManager::Instance().CloseAllView();
        UIManager::ResetInstance();
        LevelRun::TearDown();
    }
};

TEST_F(ScreenEffects, TheLevelsEventsSwitchTheEntriesAndTheSubscribersHaveTheirOwnEnergy) {
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByNumber(13, error)) << error;
    // Data() is tested first because it may be null on a tick, and the effects are looked up only
    // once play has begun.
    ASSERT_TRUE(TickUntil([this] { return Data() && Data()->IsPlaying(); }, 4000));
    plat::GameObject* go = plat::SceneManager::ActiveScene().Find("UIRoot/ViewRoot/GameWindow/ScreenEffect");
    ASSERT_NE(go, nullptr);
    ScreenEffect* fx = go->GetComponent<ScreenEffect>();
    ASSERT_NE(fx, nullptr);
    plat::GameObject* snow =
        plat::SceneManager::ActiveScene().Find("UIRoot/ViewRoot/GameWindow/ScreenEffect/Snow");

    TypeEventSystem::Send(EventType::PlayScreenEffect{ScreenEffectType::NearDeath});
    TypeEventSystem::Send(EventType::PlayScreenEffect{ScreenEffectType::Snow});
    EXPECT_TRUE(fx->IsActive(0));
    EXPECT_TRUE(fx->IsActive(1));
    EXPECT_TRUE(snow->activeSelf());
    TypeEventSystem::Send(EventType::StopScreenEffect{ScreenEffectType::Snow});
    EXPECT_FALSE(fx->IsActive(1));
    EXPECT_FALSE(snow->activeSelf());

    if (PlayerDataMgr* p = PlayerDataMgr::Instance()) p->SDK_sub_state = 1;
    TypeEventSystem::Send(EventType::PlayScreenEffect{ScreenEffectType::Energy});
    EXPECT_FALSE(fx->IsActive(2));
    EXPECT_TRUE(fx->IsActive(4));
    // Near death was not stopped above and energy is on at entry 4, so All has more than one entry
    // to clear.
    TypeEventSystem::Send(EventType::StopScreenEffect{ScreenEffectType::All});
    for (int i = 0; i < ScreenEffect::kEntries; ++i) EXPECT_FALSE(fx->IsActive(i)) << i;

    // The expected speeds fit 1 + 1.1 * (1 - ratio) with the ratio held to 0..1: 0.5 gives 1.55,
    // while 2 counts as 1 and -0.5 as 0.
    const std::pair<float, float> speeds[] = {{2, 1.0f}, {1, 1.0f}, {0.5f, 1.55f}, {0, 2.1f}, {-0.5f, 2.1f}};
    for (auto [ratio, speed] : speeds) EXPECT_FLOAT_EQ(ScreenEffect::NearDeathSpeed(ratio), speed) << ratio;
}
}  // namespace
