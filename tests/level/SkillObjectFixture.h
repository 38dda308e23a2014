#pragma once
// A level state with straight tracks of plain test balls, for the skill objects and the reward
// balls: balls stand at given progresses, riding ("going") at the drawing layer, and any of them
// can be turned into a reward ball of a real kind. Logic frames are advanced by hand.
#include <gtest/gtest.h>

#include <vector>

#include "FreshPlayer.h"
#include "TrackFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/PathElement.h"
#include "shooter/skills/SkillObject.h"

class SkillObjectFixture : public TrackFixture {
protected:
    void SetUp() override {
        player.Open(::testing::UnitTest::GetInstance()->current_test_info()->name());
        data = GameData::MyGameData();
        LevelManager::Instance().playingLevelConfig = &level;
        m_Clears = TypeEventSystem::Register<EventType::ClearBall>(
            this, std::function<void(const EventType::ClearBall&)>(
                      [this](const EventType::ClearBall& e) { clears.push_back(e.ballStyle); }));
    }
    void TearDown() override {
        data->m_SkillObjectElement->Release();
        data->m_PathElement->m_Paths.clear();
        m_Clears = {};
        player.Close();
    }
    // A straight track along x from 0 with riding balls at the given progresses (head first).
    Path* Track(const std::vector<float>& progresses, float length = 5000, float y = 0) {
        PathInfo info;
        info.nodeGroups.push_back(StraightGroup(0, length, y));
        Path* p = MakePath(info, data);
        data->m_PathElement->m_Paths.push_back(p);
        for (TestBall* b : MakeChain(p, progresses)) Ride(b);
        return p;
    }
    static void Ride(BaseBall* b) {
        b->RefreshPosition();
        b->m_LastPosition = b->m_LogicPosition;
        b->SetLayer(5);
        b->TransitionState("going");
    }
    // The chain ball at `index` from the head becomes a reward ball of `style`.
    BaseBall* Reward(Path* p, size_t index, BallStyle style) {
        BaseBall* old = At(p, index);
        BaseBall::GenerateAndReplaceBall(style, style, old);
        BaseBall* b = At(p, index);
        b->RefreshPosition();
        b->SetLayer(5);
        return b;
    }
    static BaseBall* At(Path* p, size_t index) {
        BaseBall* b = p->GetChain()->Head();
        for (size_t i = 0; b && i < index; ++i) b = b->next;
        return b;
    }
    static std::vector<float> Chain(Path* p) {
        std::vector<float> out;
        for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) out.push_back(b->progress);
        return out;
    }
    static std::vector<float> Evenly(float head, int n) {
        std::vector<float> out;
        for (int i = 0; i < n; ++i) out.push_back(head - 82.0f * static_cast<float>(i));
        return out;
    }
    // One logic frame of the skill objects, then the balls' hit tests.
    void Frame() {
        ++GameController::g_CurLogicFrame;
        data->m_SkillObjectElement->UpdateLogic();
        data->m_SkillObjectElement->LateUpdateLogic();
        for (Path* p : data->m_PathElement->m_Paths)
            for (BaseBall* b = p->GetChain()->Head(); b;) {
                BaseBall* n = b->next;
                b->LateUpdateLogic();
                b = n;
            }
    }
    int Live(SkillObjectType t) const { return data->m_SkillObjectElement->HasSkillObjectCount(t); }
    template <typename T>
    T* First(SkillObjectType t) const {
        for (SkillObject* o : data->m_SkillObjectElement->SkillObjects())
            if (o->type == t) return static_cast<T*>(o);
        return nullptr;
    }

    FreshPlayer player;
    LevelInfo level;
    GameData* data = nullptr;
    std::vector<BallStyle> clears;

private:
    TypeEventUnregister<EventType::ClearBall> m_Clears;
};
