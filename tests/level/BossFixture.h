#pragma once
// A level state with a boss made from the test's own boss tables (no templates, so animations
// end at once), a straight track, and hand-stepped logic frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TrackFixture.h"
#include "actors/BaseBoss.h"
#include "app/BaseConfig.h"
#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "level/balls/kinds/FlashBall.h"
#include "core/TypeEventSystem.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/balls/kinds/MoleBall.h"
#include "level/elements/BallElement.h"
#include "level/elements/BossElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/PathElement.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

class BossFixture : public TrackFixture {
public:
    // Logic frames of the boss.
    static void Frame(BaseBoss* b, int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++GameController::g_CurLogicFrame;
            b->UpdateLogic();
            b->LateUpdateLogic();
        }
    }

protected:
    struct Seen {
        std::vector<EventType::BossHurt> hurts;
        int died = 0;
        void OnHurt(const EventType::BossHurt& e) { hurts.push_back(e); }
        void OnDied(const EventType::BossDied&) { ++died; }
    };

    void SetUp() override {
        ConfigRegistry::UnloadAll();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root =
            std::filesystem::path(TEST_TMP_DIR) / (std::string(test->test_suite_name()) + "." + test->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Configs");
        plat::Application::SetDataPath(root.string());
        plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
        // 1: final, 3 hp, no energy; 2: escapes, 1 hp; 3: full gauge at once, no skill; 4: two skills.
        WriteTable("BossConfig", R"([
            {"id": 1, "maxHp": 3, "attackScores": [1, 2, 3, 4], "maxEnergy": 100, "initialEnergy": 0,
             "isFinal": true, "skills": [1], "hurtTime": 0.6, "dialogueOffset": [0, 0]},
            {"id": 2, "maxHp": 1, "attackScores": [1, 2], "maxEnergy": 100, "initialEnergy": 0,
             "isFinal": false, "skills": [], "hurtTime": 0.6, "dialogueOffset": [0, 0]},
            {"id": 3, "maxHp": 5, "attackScores": [1, 2, 3, 4, 5, 6], "maxEnergy": 100, "initialEnergy": 100,
             "isFinal": true, "skills": [], "hurtTime": 0.6, "dialogueOffset": [0, 0]},
            {"id": 4, "maxHp": 5, "attackScores": [1, 2, 3, 4, 5, 6], "maxEnergy": 100, "initialEnergy": 0,
             "isFinal": true, "skills": [1, 2, 99], "hurtTime": 0.6, "dialogueOffset": [0, 0]}
        ])");
        WriteTable("BossSkillConfig", R"([
            {"id": 1, "type": 5, "buffID": 0, "value1": 1, "value2": 2, "value3": 4},
            {"id": 2, "type": 0, "buffID": 0, "value1": 3},
            {"id": 3, "type": 7, "buffID": 14},
            {"id": 4, "type": 7, "buffID": 0},
            {"id": 5, "type": 2, "buffID": 11, "value1": 2},
            {"id": 6, "type": 5, "buffID": 0, "value1": 1, "value2": 2, "value3": 0}
        ])");
        WriteTable("BuffConfig", R"([
            {"id": 11, "type": 8, "depth": 1, "duration": 5000, "value": 600},
            {"id": 14, "type": 7, "depth": 1, "duration": 5000, "value": 300}
        ])");
        LevelManager::ResetForTests();
        GameData::ResetAll();
        GameController::Reset();
        data = GameData::MyGameData();
        LevelManager::Instance().playingLevelConfig = &level;
        regs.Add(TypeEventSystem::Register<EventType::BossHurt>(&seen, &Seen::OnHurt));
        regs.Add(TypeEventSystem::Register<EventType::BossDied>(&seen, &Seen::OnDied));
    }
    void TearDown() override {
        regs.Dispose();
        data->m_BallElement->shootBalls.clear();
        data->m_BossElement->Release();
        data->m_SkillObjectElement->Release();
        // Pooled balls a skill put into the fixture's chains (moles) outlive the fixture's own
        // balls: they go back to their pools now, or a later test's game over would reach them.
        for (const auto& p : paths) {
            std::vector<BaseBall*> pooled;
            for (BaseBall* b = p->GetChain()->Head(); b; b = b->next)
                if (!dynamic_cast<TestBall*>(b)) pooled.push_back(b);
            for (BaseBall* b : pooled) b->TransitionState("died");
        }
        // Those moles were made without their template (the fixture's data has none); left in the
        // pool, a later test with the game's data would be handed one that never shows.
        ObjectPool<MoleBall>::Clear();
        // Likewise the lightning balls its tests put into the chains.
        ObjectPool<FlashBall>::Clear();
        data->m_PathElement->m_Paths.clear();
        LevelManager::Instance().playingLevelConfig = nullptr;
        GameData::ResetAll();
        LevelManager::ResetForTests();
        GameController::Reset();
        ConfigRegistry::UnloadAll();
        plat::Application::SetDataPath("");
        plat::Debug::SetSink(nullptr);
    }
    void WriteTable(const std::string& table, const std::string& json) {
        std::ofstream(root / "Configs" / (table + ".json"), std::ios::binary) << json;
    }

    BaseBoss* Make(int style, int id, plat::Vector2 at = {0, 0}) {
        BossInfo info;
        info.style = style;
        info.id = id;
        info.x = at.x * 50;
        info.y = at.y * 50;
        return data->m_BossElement->CreateBoss(info);
    }
    // A flying shot ball at `at`, having come from `from` in its last step.
    TestBall* Shot(plat::Vector2 from, plat::Vector2 at) {
        shots.push_back(VornObject::Create<TestBall>());
        TestBall* b = shots.back().get();
        b->m_LastPosition = {from.x, from.y, 0};
        b->m_LogicPosition = {at.x, at.y, 0};
        data->m_BallElement->shootBalls.push_back(b);
        return b;
    }
    // A straight track along x at height y with riding balls at the given progresses.
    Path* Track(const std::vector<float>& progresses, float y = -400) {
        PathInfo info;
        info.nodeGroups.push_back(StraightGroup(-500, 4500, y));
        Path* p = MakePath(info, data);
        data->m_PathElement->m_Paths.push_back(p);
        for (TestBall* b : MakeChain(p, progresses)) b->TransitionState("going");
        return p;
    }

    std::filesystem::path root;
    LevelInfo level;
    GameData* data = nullptr;
    Seen seen;
    DisposableList regs;
    std::vector<std::unique_ptr<TestBall>> shots;
};
