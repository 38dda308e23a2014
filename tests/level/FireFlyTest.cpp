// The fire boss's fires: they fly to the shooter, the first reverses its aim, all take their
// places on a circle around it and turn with it, and die once no reverse buff is left, each
// telling the boss 50 frames later that it may open its fires again.
#include <cmath>

#include "ShooterLevelFixture.h"
#include "level/elements/BuffElement.h"
#include "level/elements/SkillObjectElement.h"
#include "shooter/skills/FireFly.h"
#include "shooter/skills/ReverseFly.h"
#include "shooter/skills/ReverseSkill.h"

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
        ObjectPool<ReverseSkill>::Clear();
        ObjectPool<ReverseFly>::Clear();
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

namespace {
// The reverse ball's flame: it reverses the shooter's aim on arrival and sets two flames
// circling it, half a turn apart, until no reverse buff is left.
TEST_F(Fires, AReverseFlameReversesTheAimAndSetsTwoFlamesCirclingHalfATurnApart) {
    SkillObjectElement& skills = *data->m_SkillObjectElement;
    auto* flame =
        static_cast<ReverseSkill*>(skills.Create(SkillObjectType::ReverseSkill, {plat::Vector3{0, 700, 0}}));
    ASSERT_NE(flame, nullptr);
    Frames(flame->TargetCount() + 2);
    EXPECT_TRUE(data->m_BuffElement->HasBuff(BuffType::Reverse));
    EXPECT_EQ(skills.HasSkillObjectCount(SkillObjectType::ReverseSkill), 0);
    ASSERT_EQ(skills.HasSkillObjectCount(SkillObjectType::ReverseFly), 2);
    // A second flame while the aim is reversed sets no more circling flames.
    auto* again =
        static_cast<ReverseSkill*>(skills.Create(SkillObjectType::ReverseSkill, {plat::Vector3{0, 700, 0}}));
    Frames(again->TargetCount() + 2);
    EXPECT_EQ(skills.HasSkillObjectCount(SkillObjectType::ReverseFly), 2);
    Frames(150);
    std::vector<ReverseFly*> flames;
    for (SkillObject* o : skills.SkillObjects())
        if (o->type == SkillObjectType::ReverseFly) flames.push_back(static_cast<ReverseFly*>(o));
    ASSERT_EQ(flames.size(), 2u);
    for (ReverseFly* f : flames) EXPECT_NEAR(f->m_LogicPosition.Magnitude(), ReverseFly::kRadius, 0.5f);
    EXPECT_NEAR((flames[0]->m_LogicPosition - flames[1]->m_LogicPosition).Magnitude(),
                2 * ReverseFly::kRadius, 1.0f);

    data->m_BuffElement->RemoveBuffByType(BuffType::Reverse, false);
    for (ReverseFly* f : flames) EXPECT_TRUE(f->IsFading());
    Frames(ReverseFly::kFadeFrames + 5);
    EXPECT_EQ(skills.HasSkillObjectCount(SkillObjectType::ReverseFly), 0);
}
}  // namespace
