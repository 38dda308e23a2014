// The shooter's aim line: how long it is drawn for a line of fire through balls and track edges.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "shooter/Tower.h"

using plat::Vector2;

namespace {
class AimLineTest : public ::testing::Test {
protected:
    void SetUp() override { plat::Engine::Reset(); }
    void TearDown() override { plat::Engine::Reset(); }
    static void Box(const char* tag, Vector2 at) {
        plat::GameObject* go = plat::GameObject::Create(tag);
        go->SetTag(tag);
        go->transform()->SetLocalPosition(at);
        go->AddComponent<plat::BoxCollider2D>()->size = {82, 82};
    }
    // A horizontal track edge across the line of fire at height y.
    static void Edge(const char* tag, float y) {
        plat::GameObject* go = plat::GameObject::Create(tag);
        go->SetTag(tag);
        go->AddComponent<plat::EdgeCollider2D>()->SetPoints({{-500, y}, {500, y}});
    }
};
}  // namespace

TEST_F(AimLineTest, TheLineEndsAtTheFirstBallOrAtTheTrackEdgeJustBehindIt) {
    // Firing straight up from the origin; a ball's near side is 41 below its centre.
    EXPECT_FLOAT_EQ(Tower::AimLineScale({0, 0}, {0, 1}, 1), Tower::kAimLineFree);
    Edge("PathLines", 300);
    EXPECT_FLOAT_EQ(Tower::AimLineScale({0, 0}, {0, 1}, 1), Tower::kAimLineFree)
        << "a track edge alone does not stop the line";
    Box("Tower", {0, 100});
    EXPECT_FLOAT_EQ(Tower::AimLineScale({0, 0}, {0, 1}, 1), Tower::kAimLineFree)
        << "only balls stop the line";
    Box("Ball", {0, 641});
    // Hit at 600; the track edge at 300 lies before the ball, not behind it.
    EXPECT_NEAR(Tower::AimLineScale({0, 0}, {0, 1}, 1), (600.0f - 10) / 470, 1e-4f);
    // A body drawn at half height needs twice the scale for the same length.
    EXPECT_NEAR(Tower::AimLineScale({0, 0}, {0, 1}, 0.5f), (600.0f - 10) / 470 / 0.5f, 1e-4f);
    Edge("PathLines", 650);
    EXPECT_NEAR(Tower::AimLineScale({0, 0}, {0, 1}, 1), (650.0f - 10) / 470, 1e-4f);
    // A ball beyond the ray's 1000 units is not seen; a shooter with no aim keeps the free length.
    EXPECT_FLOAT_EQ(Tower::AimLineScale({0, -2000}, {0, 1}, 1), Tower::kAimLineFree);
    EXPECT_FLOAT_EQ(Tower::AimLineScale({0, 0}, {0, 0}, 1), Tower::kAimLineFree);
}

TEST_F(AimLineTest, ATrackEdgeFartherThan84BehindTheBallIsIgnored) {
    Box("Ball", {0, 641});
    Edge("PathLines", 690);
    EXPECT_NEAR(Tower::AimLineScale({0, 0}, {0, 1}, 1), (600.0f - 10) / 470, 1e-4f);
}
