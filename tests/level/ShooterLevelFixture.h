#pragma once
// A level state in "playing" with a shooter on the origin and two balls in its queue, without a
// level file: enough for the touch rules and the shots.
#include <gtest/gtest.h>

#include <vector>

#include "app/BaseConfig.h"
#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/action/ActionManager.h"
#include "level/balls/NormalBall.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"
#include "level/elements/TowerElement.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "shooter/Tower.h"

class ShooterLevel : public ::testing::Test {
protected:
    struct Seen {
        std::vector<EventType::ShootBallAction> actions;
        std::vector<BallStyle> shot;
        int touchUp = 0, touchDown = 0, passResult = 0;
        void OnAction(const EventType::ShootBallAction& e) { actions.push_back(e); }
        void OnShot(const EventType::ShootBall& e) { shot.push_back(e.ballStyle); }
        void OnUp(const EventType::TouchUp&) { ++touchUp; }
        void OnDown(const EventType::TouchDown&) { ++touchDown; }
        void OnPass(const EventType::PassGameResult&) { ++passResult; }
    };

    void SetUp() override {
        plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
        plat::Application::SetDataPath(GAME_DATA_DIR);
        plat::Engine::Options eo;
        eo.headless = true;
        eo.virtualClock = true;
        plat::Engine::Init(eo);
        GameController::Reset();
        // Start from no level state at all: another test may have left a level behind.
        ObjectPool<Tower>::Clear();
        GameData::ResetAll();
        ActionManager::ResetInstance();
        data = GameData::MyGameData();
        data->TransitionState("playing");
        data->m_ResultElement->hasUnlimitedStep = true;
        data->m_BallElement->goingBallCount = 1;
        tower = ObjectPool<Tower>::Get();
        data->m_TowerElement->tower = tower;
        tower->InitData(data, {{0, 0, 0}}, TowerMoveType::Default, 0, 0, false);
        tower->GenerateBall();
        regs.Add(TypeEventSystem::Register<EventType::ShootBallAction>(&seen, &Seen::OnAction));
        regs.Add(TypeEventSystem::Register<EventType::ShootBall>(&seen, &Seen::OnShot));
        regs.Add(TypeEventSystem::Register<EventType::TouchUp>(&seen, &Seen::OnUp));
        regs.Add(TypeEventSystem::Register<EventType::TouchDown>(&seen, &Seen::OnDown));
        regs.Add(TypeEventSystem::Register<EventType::PassGameResult>(&seen, &Seen::OnPass));
    }
    void TearDown() override {
        regs.Dispose();
        data->m_TowerElement->tower = nullptr;
        // Pooled objects outlive a test; drop them with the level state they point at.
        ObjectPool<Tower>::Clear();
        ObjectPool<NormalBall>::Clear();
        GameData::ResetAll();
        ActionManager::ResetInstance();
        plat::Engine::Reset();
        GameController::Reset();
        ConfigRegistry::UnloadAll();
        plat::Application::SetDataPath("");
        plat::Debug::SetSink(nullptr);
    }

    GameData* data = nullptr;
    Tower* tower = nullptr;
    Seen seen;
    DisposableList regs;
};
