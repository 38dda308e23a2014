// Walls mirror shot balls about the side they touch and put them back outside.
#include <gtest/gtest.h>

#include <cmath>

#include "level/scene/WallBounce.h"

using plat::Vector2;

namespace {
struct BounceCase {
    const char* name;
    Vector2 centre;
    float width, height, angle;
    Vector2 pos, dir;  // dir is the shoot direction: the ball moves along -dir
    bool touches;
    Vector2 wantPos, wantDir;
};

const float k = std::sqrt(0.5f);

const BounceCase kCases[] = {
    // Flying right into the left side, 30 units into the touching range: now flies left, and
    // sits just outside the side instead of being pushed further in.
    {"left side", {0, 0}, 100, 200, 0, {-80, 0}, {-1, 0}, true, {-91, 0}, {1, 0}},
    {"right side", {0, 0}, 100, 200, 0, {80, 0}, {1, 0}, true, {91, 0}, {-1, 0}},
    {"top side", {0, 0}, 100, 200, 0, {0, 120}, {0, 1}, true, {0, 141}, {0, -1}},
    // A wall turned a quarter: its local x side now faces up.
    {"rotated 90", {0, 0}, 100, 200, 90, {0, 80}, {0, 1}, true, {0, 91}, {0, -1}},
    // A thin wall turned 45 degrees; a ball falling onto it leaves sideways.
    {"rotated 45", {0, 0}, 200, 20, 45, {-40 * k, 40 * k}, {0, 1}, true, {-51 * k, 51 * k}, {1, 0}},
    {"rotated -30 off centre",
     {100, 50},
     300,
     40,
     -30,
     {100 + 0.5f * 50, 50 + 0.8660254f * 50},
     {0.5f, 0.8660254f},
     true,
     {100 + 0.5f * 61, 50 + 0.8660254f * 61},
     {-0.5f, -0.8660254f}},
    // Already leaving the wall: moved out, direction kept (no second bounce back in).
    {"leaving", {0, 0}, 100, 200, 0, {-80, 0}, {1, 0}, true, {-91, 0}, {1, 0}},
    // A fast ball whose centre ended inside leaves through the nearest side.
    {"centre inside", {0, 0}, 100, 200, 0, {-45, 10}, {-1, 0}, true, {-91, 10}, {1, 0}},
    {"no contact", {0, 0}, 100, 200, 0, {-200, 0}, {-1, 0}, false, {-200, 0}, {-1, 0}},
    // Beyond a corner the normal points from the corner to the ball.
    {"corner", {0, 0}, 100, 100, 0, {-50 - 20, 50 + 20}, {-k, k}, true, {-50 - 41 * k, 50 + 41 * k}, {k, -k}},
};

class WallBounceCases : public ::testing::TestWithParam<BounceCase> {};

TEST_P(WallBounceCases, MirrorsAboutTheRealNormalAndMovesOut) {
    const BounceCase& c = GetParam();
    Vector2 pos = c.pos, dir = c.dir;
    EXPECT_EQ(WallBounce::Apply(c.centre, c.width, c.height, c.angle, pos, dir), c.touches);
    EXPECT_NEAR(pos.x, c.wantPos.x, 1e-3f);
    EXPECT_NEAR(pos.y, c.wantPos.y, 1e-3f);
    EXPECT_NEAR(dir.x, c.wantDir.x, 1e-4f);
    EXPECT_NEAR(dir.y, c.wantDir.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Walls, WallBounceCases, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(WallBounce, NoDivisionByZeroForAStillBallOrAZeroSizedWall) {
    Vector2 pos{-60, 0}, dir{0, 0};
    EXPECT_TRUE(WallBounce::Apply({0, 0}, 100, 200, 0, pos, dir));
    EXPECT_FALSE(std::isnan(pos.x) || std::isnan(dir.x) || std::isnan(dir.y));
    Vector2 pos2{0, 0}, dir2{1, 0};
    WallBounce::Apply({0, 0}, 0, 0, 0, pos2, dir2);
    EXPECT_FALSE(std::isnan(pos2.x) || std::isnan(pos2.y) || std::isnan(dir2.x) || std::isnan(dir2.y));
}

TEST(WallBounce, ABallAfterABounceFliesFreeOnTheNextStep) {
    // One logic step after the bounce the ball no longer touches the wall.
    Vector2 pos{-80, 0}, dir{-1, 0};
    ASSERT_TRUE(WallBounce::Apply({0, 0}, 100, 200, 0, pos, dir));
    pos -= dir * 40.0f;  // 2000 units/s × 0.02 s
    EXPECT_FALSE(WallBounce::Apply({0, 0}, 100, 200, 0, pos, dir));
}
}  // namespace
