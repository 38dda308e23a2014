#pragma once
// A headless engine on a virtual clock with the shipped data and the game's interface
// components, for tests that fly coins, stars and sprites frame by frame.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "ui/UIComponents.h"

class FlightFixture : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Application::SetDataPath(GAME_DATA_DIR);
        plat::Engine::Options eo;
        eo.headless = true;
        eo.virtualClock = true;
        plat::Engine::Init(eo);
        RegisterGameUIComponents();
    }
    void TearDown() override {
        plat::Engine::Reset();
        plat::Application::SetDataPath("");
    }
};
