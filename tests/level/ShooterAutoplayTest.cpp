// The test bot plays a real level headless: shots fly, balls clear, the score counts.
#include <gtest/gtest.h>

#include "app/BaseConfig.h"
#include "core/ObjectPool.h"
#include "devtools/AutoPlayer.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelRunner.h"
#include "level/action/ActionManager.h"
#include "level/balls/NormalBall.h"
#include "level/elements/ScoreElement.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "shooter/Tower.h"

namespace {
class Autoplay : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
        plat::Application::SetDataPath(GAME_DATA_DIR);
        plat::Engine::Options eo;
        eo.headless = true;
        eo.virtualClock = true;
        plat::Engine::Init(eo);
        LevelRunner::Prepare();
    }
    void TearDown() override {
        devtools::AutoPlayer::Uninstall();
        ObjectPool<Tower>::Clear();
        ObjectPool<NormalBall>::Clear();
        GameData::ResetAll();
        ActionManager::ResetInstance();
        plat::Engine::Reset();
        plat::Application::SetDataPath("");
        plat::Debug::SetSink(nullptr);
    }
};

TEST_F(Autoplay, TheBotPlaysALevelToItsEnd) {
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByNumber(3, error)) << error;
    devtools::AutoPlayer::Install();
    LevelRunResult r = LevelRunner::Run(6000);
    ASSERT_TRUE(r.loaded);
    EXPECT_NE(r.result, "none");  // played to its end
    EXPECT_GT(devtools::AutoPlayer::Shots(), 0);
    // Every bot shot went through the shooter and was counted as a step.
    EXPECT_EQ(r.shots, devtools::AutoPlayer::Shots());
}
}  // namespace
