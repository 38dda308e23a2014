// Wormhole pairs at the jumps between node groups of a track.
#include <gtest/gtest.h>

#include <vector>

#include "level/scene/WormholeLayout.h"

using plat::Vector3;

namespace {
// A straight group of n points 10 apart along +x, starting at x0.
std::vector<Vector3> Group(int n, float x0, float y = 0) {
    std::vector<Vector3> g;
    for (int i = 0; i < n; ++i) g.push_back({x0 + 10.0f * i, y, 0});
    return g;
}

TEST(WormholeLayout, ProgressSpansOfConsecutiveJumps) {
    auto a = Group(50, 0), b = Group(60, 0, 300), c = Group(40, 0, 600);
    std::vector<WormholeSpot> out;
    WormholeLayout::Build({&a, &b, &c}, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].index, 0);
    EXPECT_EQ(out[0].enterProgres, 450);
    EXPECT_EQ(out[0].exitProgres, 540);
    EXPECT_EQ(out[1].index, 1);
    EXPECT_EQ(out[1].enterProgres, 1000);
    EXPECT_EQ(out[1].exitProgres, 1090);
}

TEST(WormholeLayout, HolesSitNearTheGroupEndsAndPointAlongTheTrack) {
    auto a = Group(50, 0), b = Group(60, 0, 300);
    std::vector<WormholeSpot> out;
    WormholeLayout::Build({&a, &b}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].enterPos, a[45]);  // 40 units before the end
    EXPECT_EQ(out[0].exitPos, b[9]);    // 90 units after the start
    // Entry looks back along the track (-x), exit forward (+x), measured from straight down.
    EXPECT_FLOAT_EQ(out[0].enterR, -90);
    EXPECT_FLOAT_EQ(out[0].exitR, 90);
}

TEST(WormholeLayout, RotationsRoundUpAndCountAZeroCrossAsPositive) {
    EXPECT_FLOAT_EQ(WormholeLayout::HoleRotation({0, -1}), 0);
    EXPECT_FLOAT_EQ(WormholeLayout::HoleRotation({0, 1}), 180);  // zero cross product: positive
    EXPECT_FLOAT_EQ(WormholeLayout::HoleRotation({1, -1}), 45);
    EXPECT_FLOAT_EQ(WormholeLayout::HoleRotation({-1, -1}), -45);
    EXPECT_FLOAT_EQ(WormholeLayout::HoleRotation({1, -2}), 27);  // 26.57 taken up
}

TEST(WormholeLayout, OneGroupHasNoWormholeAndShortGroupsAreSkippedSafely) {
    auto a = Group(50, 0);
    std::vector<WormholeSpot> out;
    WormholeLayout::Build({&a}, out);
    EXPECT_TRUE(out.empty());
    auto tiny = Group(4, 0), shortNext = Group(8, 0, 300), ok = Group(30, 0, 600);
    WormholeLayout::Build({&tiny, &ok}, out);
    EXPECT_TRUE(out.empty());
    WormholeLayout::Build({&ok, &shortNext}, out);
    EXPECT_TRUE(out.empty());
}
}  // namespace
