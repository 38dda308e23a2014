// The fire boss's fires: they fly to the shooter, the first reverses its aim, all take their
// places on a circle around it and turn with it, and die once no reverse buff is left, each
// telling the boss 50 frames later that it may open its fires again.
#include <cmath>

#include "ShooterLevelFixture.h"
#include "level/elements/BuffElement.h"
#include "level/elements/SkillObjectElement.h"
#include "shooter/skills/FireFly.h"

namespace {
class Fires : public ShooterLevel {
protected:
    struct Reopen {
        int count = 0;
        void On(const EventType::ForgetFire& e) { count += e.isOpen && !e.attack ? 1 : 0; }
    };
    void SetUp() override {
        ShooterLevel::SetUp();
        regs.Add(TypeEventSystem::Register<EventType::ForgetFire>(&reopen, &Reopen::On));
    }
    void TearDown() override {
        data->m_SkillObjectElement->Release();
        tower->Release();
        ShooterLevel::TearDown();
        ObjectPool<FireFly>::Clear();
    }
    std::vector<FireFly*> Launch(int n, int made) {
        std::vector<FireFly*> out;
        for (int k = 0; k < made; ++k)
            out.push_back(static_cast<FireFly*>(data->m_SkillObjectElement->Create(
                SkillObjectType::FireFly, SkillArgs{plat::Vector3{400, 600, 0}, 0, k, n})));
        return out;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++GameController::g_CurLogicFrame;
            tower->UpdateLogic();
            data->m_SkillObjectElement->UpdateLogic();
        }
    }
    static float AngleOf(const FireFly* f) {
        return std::atan2(f->m_LogicPosition.y, f->m_LogicPosition.x) * 57.29578f;
    }
    Reopen reopen;
};

TEST_F(Fires, SpacingDividesTheCircleAndNoFiresGiveNone) {
    struct Case {
        int fires, spacing;
    };
    for (Case c : {Case{4, 90}, Case{3, 120}, Case{7, 51}, Case{1, 360}, Case{0, 0}, Case{-2, 0}})
        EXPECT_EQ(FireFly::Spacing(c.fires), c.spacing) << c.fires;
}

TEST_F(Fires, TheFiresReverseTheShooterCircleItApartAndDieWithTheReverseBuff) {
    std::vector<FireFly*> fires = Launch(3, 3);
    ASSERT_EQ(fires.size(), 3u);
    ASSERT_NE(fires[0], nullptr);
    Frames(fires[0]->TargetCount() + 2);
    // The first fire's arrival reverses the shooter's aim.
    EXPECT_TRUE(data->m_BuffElement->HasBuff(BuffType::Reverse));
    EXPECT_EQ(tower->state, TowerState::Fire);
    Frames(120);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(fires[k]->IsDying());
        EXPECT_NEAR(fires[k]->m_LogicPosition.Magnitude(), FireFly::kRadius, 0.5f);
        // Fire k stands k x 120 degrees clockwise of fire 0.
        float d = std::remainder(AngleOf(fires[0]) - AngleOf(fires[k]) - 120.0f * k, 360.0f);
        EXPECT_NEAR(d, 0, 0.5f);
    }
    // The circle turns with the shooter's fire angle, one degree a frame.
    const float before = AngleOf(fires[0]);
    Frames(10);
    EXPECT_NEAR(std::remainder(before - AngleOf(fires[0]), 360.0f), 10, 1.0f);

    data->m_BuffElement->RemoveBuffByType(BuffType::Reverse, false);
    for (FireFly* f : fires) EXPECT_TRUE(f->IsDying());
    Frames(FireFly::kReopenFrames - 1);
    EXPECT_EQ(reopen.count, 0);
    Frames(1);
    EXPECT_EQ(reopen.count, 3);
}

TEST_F(Fires, WithAFireCountOfZeroTheFiresShareOnePlace) {
    std::vector<FireFly*> fires = Launch(0, 2);
    Frames(fires[0]->TargetCount() + 130);
    ASSERT_TRUE(data->m_BuffElement->HasBuff(BuffType::Reverse));
    EXPECT_NEAR(fires[0]->m_LogicPosition.x, fires[1]->m_LogicPosition.x, 1e-3f);
    EXPECT_NEAR(fires[0]->m_LogicPosition.y, fires[1]->m_LogicPosition.y, 1e-3f);
    EXPECT_NEAR(fires[0]->m_LogicPosition.Magnitude(), FireFly::kRadius, 0.5f);
}

TEST_F(Fires, AFireReleasedAtGameOverSendsNoReopening) {
    std::vector<FireFly*> fires = Launch(1, 1);
    Frames(fires[0]->TargetCount() + 2);
    data->m_BuffElement->RemoveBuffByType(BuffType::Reverse, false);
    ASSERT_TRUE(fires[0]->IsDying());
    data->m_SkillObjectElement->Release();
    Frames(FireFly::kReopenFrames + 5);
    EXPECT_EQ(reopen.count, 0);
}
}  // namespace
