// The lava ball a boss spits at the shooter and the ink blots of a boss's splash: where the lava
// lands, when its buff comes and when it comes not at all, and how long the blots stay.
#include <cmath>

#include "ShooterLevelFixture.h"
#include "level/elements/BuffElement.h"
#include "level/elements/SkillObjectElement.h"
#include "platform/engine/Transform.h"
#include "shooter/skills/Ink.h"
#include "shooter/skills/Lava.h"

namespace {
constexpr int kSilentBuff = 13;  // the silence skill's row names this boss-silence buff

class ShooterAttacks : public ShooterLevel {
protected:
    void TearDown() override {
        data->m_SkillObjectElement->Release();
        tower->Release();
        ShooterLevel::TearDown();
        ObjectPool<Lava>::Clear();
        ObjectPool<Ink>::Clear();
    }
    Lava* Spit(plat::Vector3 from, int buff) {
        return static_cast<Lava*>(
            data->m_SkillObjectElement->Create(SkillObjectType::Lava, SkillArgs{from, buff}));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++GameController::g_CurLogicFrame;
            data->m_SkillObjectElement->UpdateLogic();
            data->m_SkillObjectElement->LateUpdateLogic();
        }
    }
    // Frames until no lava ball is left (at most `limit`), or -1.
    int FramesUntilLanded(int limit = 2000) {
        for (int n = 1; n <= limit; ++n) {
            Frames(1);
            if (Live(SkillObjectType::Lava) == 0) return n;
        }
        return -1;
    }
    int Live(SkillObjectType t) const { return data->m_SkillObjectElement->HasSkillObjectCount(t); }
    bool Silenced() const { return data->m_BuffElement->HasBuff(kSilentBuff); }
};

TEST_F(ShooterAttacks, TheLavaBallEasesOutOverTwoHundredFiftySteps) {
    struct Case {
        int step;
        float share;
    };
    for (Case c : {Case{0, 0}, Case{1, 0.011952f}, Case{125, 0.875f}, Case{250, 1}, Case{400, 1}})
        EXPECT_NEAR(Lava::Step(c.step), c.share, 1e-4f) << c.step;
}

TEST_F(ShooterAttacks, TheLavaBallWaitsThenLandsWhereTheShooterStoodAndSilencesIt) {
    const int launched = GameController::g_CurLogicFrame;
    Lava* lava = Spit({400, 600, 0}, kSilentBuff);
    ASSERT_NE(lava, nullptr);
    // The shooter moves away after the launch: the ball is not drawn after it.
    tower->m_LogicPosition = {300, 0, 0};
    Frames(Lava::kDelayFrames - 1);
    EXPECT_FLOAT_EQ(lava->m_LogicPosition.x, 400) << "still growing in front of the boss";
    EXPECT_FLOAT_EQ(lava->m_LogicPosition.y, 600);
    EXPECT_FALSE(Silenced());
    plat::Vector3 last = lava->m_LogicPosition;
    int frames = Lava::kDelayFrames - 1;
    while (Live(SkillObjectType::Lava) > 0 && frames < 2000) {
        last = lava->m_LogicPosition;
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(Live(SkillObjectType::Lava), 0);
    EXPECT_LE(last.x * last.x + last.y * last.y, 4 * Lava::kLandSqr) << "it came down near (0, 0)";
    EXPECT_GT(GameController::g_CurLogicFrame, launched + Lava::kDelayFrames);
    EXPECT_TRUE(Silenced()) << "the buff is added where the shooter stood all the same";
    EXPECT_TRUE(lava->m_IsKilled);
}

TEST_F(ShooterAttacks, ALandingWithoutABuffOrNearTheShooterAndAnEndedLevel) {
    // Launched within reach of the shooter it lands in its first frame, before its delay.
    Spit({20, 20, 0}, kSilentBuff);
    EXPECT_EQ(FramesUntilLanded(), 1);
    EXPECT_TRUE(Silenced());
    data->m_BuffElement->Release();

    // A row without a buff lands all the same and adds none.
    Spit({0, 300, 0}, 0);
    EXPECT_GT(FramesUntilLanded(), Lava::kDelayFrames);
    EXPECT_FALSE(Silenced());
    EXPECT_TRUE(data->m_BuffElement->m_Buffs.empty());

    // The level's end releases a flying ball, and its buff never comes.
    Spit({0, 300, 0}, kSilentBuff);
    Frames(Lava::kDelayFrames + 5);
    TypeEventSystem::Send(EventType::GameOver{false, 0});
    EXPECT_EQ(Live(SkillObjectType::Lava), 0);
    Frames(300);
    EXPECT_FALSE(Silenced());
}

TEST_F(ShooterAttacks, EachInkBlotStaysFiveSecondsFromItsOwnSplashAtItsScale) {
    auto* first = static_cast<Ink*>(
        data->m_SkillObjectElement->Create(SkillObjectType::Ink, SkillArgs{plat::Vector2{-200, 300}, 0.5f}));
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->m_LogicPosition.x, -200);
    EXPECT_FLOAT_EQ(first->m_LogicPosition.y, 300);
    if (plat::Transform* t = first->GetTransform()) {
        EXPECT_FLOAT_EQ(t->localScale().x, 0.5f);
    }
    Frames(10);
    data->m_SkillObjectElement->Create(SkillObjectType::Ink, SkillArgs{plat::Vector2{150, -80}, 0.6f});
    EXPECT_EQ(Live(SkillObjectType::Ink), 2);
    Frames(Ink::kDurationFrames - 11);
    EXPECT_EQ(Live(SkillObjectType::Ink), 2);
    Frames(1);
    EXPECT_EQ(Live(SkillObjectType::Ink), 1) << "the first goes 250 frames after its splash";
    Frames(9);
    EXPECT_EQ(Live(SkillObjectType::Ink), 1);
    Frames(1);
    EXPECT_EQ(Live(SkillObjectType::Ink), 0);
}
}  // namespace
