// The honeycomb's bees: the predicted, eased approach to the shooter, the bee buff on arrival and
// the 3 s stay.
#include <cmath>

#include "ShooterLevelFixture.h"
#include "level/elements/BuffElement.h"
#include "level/elements/SkillObjectElement.h"
#include "shooter/skills/BeeFly.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <filesystem>

using plat::Vector3;

namespace {
// Launches swarms through the level's skill object element and steps the logic by hand, so every
// arrival, buff and release can be pinned to an exact frame. The plain tests check the static
// step, prediction and angle functions; the fixture tests then use the predicted step count n to
// say when a live swarm must act. The buff arrives in update n + 2 and the release follows
// kStayFrames later. Buffs are seen only through the change event, which the fixture subscribes to
// after the base set-up.
class Bees : public ShooterLevel {
protected:
    struct Changes {
        int bee = 0;
        void On(const EventType::BuffChanged& e) { bee += e.type == BuffType::BeeBuff ? 1 : 0; }
    };
    void SetUp() override {
        plat::RegisterAnimComponents();
        ShooterLevel::SetUp();
        regs.Add(TypeEventSystem::Register<EventType::BuffChanged>(&changes, &Changes::On));
    }
    // Releasing the swarms and the shooter goes through the base fixture's data and tower, so it
    // comes before the base teardown. The pool is emptied last, so no later test is handed a swarm
    // from this one.
    void TearDown() override {
        data->m_SkillObjectElement->Release();
        tower->Release();
        ShooterLevel::TearDown();
        ObjectPool<BeeFly>::Clear();
    }
    BeeFly* Launch(Vector3 from) {
        return static_cast<BeeFly*>(
            data->m_SkillObjectElement->Create(SkillObjectType::BeeFly, SkillArgs{from}));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The frame number moves before the update, so a deadline set during an update counts
            // from the number the test reads afterwards.
            ++GameController::g_CurLogicFrame;
            data->m_SkillObjectElement->UpdateLogic();
        }
    }
    // Bee buffs added so far (each addition announces a change of the bee buff).
    int BeeBuffs() const { return changes.bee; }
    Changes changes;
};

TEST(BeeFlySteps, TheApproachStartsSlowlyAndItsStepsArePredictedUpToTheLimit) {
    // The first step has factor 0 and leaves the swarm where it is, and the factor ends at 1,
    // which would put it right on the target.
    EXPECT_FLOAT_EQ(BeeFly::Step(0), 0);
    EXPECT_LT(BeeFly::Step(1), BeeFly::Step(10));
    EXPECT_FLOAT_EQ(BeeFly::Step(1000), 1);
    struct Case {
        Vector3 from;
        int steps;
    };
    // Within the square root of 30000 (173.2) no step; from afar the limit of 101.
    for (Case c : {Case{{173, 0, 0}, 0}, Case{{0, -173.2f, 0}, 0}, Case{{1e9f, 0, 0}, 101}}) {
        EXPECT_EQ(BeeFly::PredictSteps(c.from, {}), c.steps) << c.from.x << "," << c.from.y;
    }
    // A flight of n steps ends within the arrival distance, and n - 1 would not.
    const Vector3 from{600, 1400, 0};
    // The loop replays the flight: before each of the n steps the swarm must still be outside the
    // arrival distance, so a prediction that is too long fails inside the loop and one that is too
    // short fails after it.
    const int n = BeeFly::PredictSteps(from, {});
    ASSERT_GT(n, 1);
    ASSERT_LT(n, 101);
    Vector3 p = from;
    for (int k = 0; k < n; ++k) {
        EXPECT_GT(p.SqrMagnitude(), BeeFly::kArriveSqr) << k;
        p = p + (Vector3{} - p) * BeeFly::Step(k);
    }
    EXPECT_LE(p.SqrMagnitude(), BeeFly::kArriveSqr);
}

TEST(BeeFlySteps, TheSwarmFacesTheShooterPositiveWhenItLiesToTheLeft) {
    // The angle is 0 when the shooter is straight above the swarm. Straight below must give -180,
    // not 180, although both are the same direction.
    EXPECT_NEAR(BeeFly::FacingAngle({0, 0, 0}, {-100, 0, 0}), 90, 1e-3f);
    EXPECT_NEAR(BeeFly::FacingAngle({0, 0, 0}, {100, 0, 0}), -90, 1e-3f);
    EXPECT_NEAR(BeeFly::FacingAngle({0, 500, 0}, {0, 0, 0}), -180, 1e-3f);
    EXPECT_NEAR(BeeFly::FacingAngle({0, 0, 0}, {0, 100, 0}), 0, 1e-3f);
}

TEST_F(Bees, ASwarmArrivesAfterItsPredictedStepsBuffsTheShooterOnceAndStaysThreeSeconds) {
    const Vector3 shooter = tower->m_LogicPosition;
    BeeFly* bees = Launch(shooter + Vector3{500, 1200, 0});
    ASSERT_NE(bees, nullptr);
    const int n = bees->TargetCount();
    EXPECT_EQ(n, BeeFly::PredictSteps(shooter + Vector3{500, 1200, 0}, shooter));
    // One update more than the predicted steps still brings no buff; the next one does. For n = 0
    // that is the second update.
    Frames(n + 1);
    EXPECT_EQ(BeeBuffs(), 0) << "still on its way";
    Frames(1);
    EXPECT_EQ(BeeBuffs(), 1);
    EXPECT_LE((bees->m_LogicPosition - shooter).SqrMagnitude(), BeeFly::kArriveSqr);
    const int die = bees->DieFrame();
    // The stay counts from the update that adds the buff, not from the launch.
    EXPECT_EQ(die, GameController::g_CurLogicFrame + BeeFly::kStayFrames);
    Frames(BeeFly::kStayFrames - 1);
    EXPECT_EQ(data->m_SkillObjectElement->HasSkillObjectCount(SkillObjectType::BeeFly), 1);
    EXPECT_EQ(BeeBuffs(), 1) << "the buff is added once per swarm";
    Frames(1);
    EXPECT_EQ(data->m_SkillObjectElement->HasSkillObjectCount(SkillObjectType::BeeFly), 0);
}

TEST_F(Bees, ASwarmStartingBesideTheShooterBuffsItInItsSecondUpdate) {
    // The offset (100, 100) has a squared length of 20000, below the 30000 of the arrival
    // distance, so no steps are predicted.
    Launch(tower->m_LogicPosition + Vector3{100, 100, 0});
    Frames(1);
    EXPECT_EQ(BeeBuffs(), 0);
    Frames(1);
    EXPECT_EQ(BeeBuffs(), 1);
}
TEST_F(Bees, TheSwarmIsDrawnWithItsOwnPictureWhileItFliesAndHiddenWhenItGoes) {
    BeeFly* bees = Launch(tower->m_LogicPosition + Vector3{400, 900, 0});
    ASSERT_NE(bees, nullptr);
    plat::Transform* root = bees->GetTransform();
    ASSERT_NE(root, nullptr) << "the swarm's template did not load";
    plat::Transform* swarm = root->Find("Bee");
    ASSERT_NE(swarm, nullptr) << "the template has no swarm \"Bee\"";
    EXPECT_NE(swarm->Find("effect_bee"), nullptr);
    const auto* picture = swarm->gameObject()->GetComponent<plat::SpriteRenderer>();
    ASSERT_NE(picture, nullptr) << "a swarm without a picture is invisible";
    ASSERT_FALSE(picture->sprite.empty());
    EXPECT_TRUE(std::filesystem::exists(std::string(GAME_DATA_DIR) + "/" + picture->sprite))
        << picture->sprite;
    Frames(1);
    EXPECT_TRUE(swarm->gameObject()->activeSelf()) << "the swarm must show on its way";
    // With the one frame already run this makes n + 2 updates to arrive and kStayFrames to stay,
    // so the last update is the one that releases the swarm. The swarm's object is read after
    // that, so it has to outlive the release.
    Frames(bees->TargetCount() + 1 + BeeFly::kStayFrames);
    EXPECT_FALSE(swarm->gameObject()->activeSelf()) << "a released swarm is hidden";
}
}  // namespace
