/*
 * Checks the geometry helpers against results that can be worked out by hand: weighted picks,
 * curves, lines, rays and contact tests. Exact comparison is used where the arithmetic comes out
 * even, and a tolerance where roots or angles enter. The cases lean towards the edges, such as
 * zero vectors, parallel lines and circles that just touch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/CatmullRom.h"
#include "core/SRandom.h"
#include "core/Tool.h"
#include "core/UtilsMath.h"
#include "core/UtilsPhysics.h"

using plat::Vector2;
using plat::Vector3;

// A zero weight is never picked while another is positive, so {0, 5, 0} must give index 1. With
// all weights zero the pick falls back to any index, and 60 draws must reach all three.
TEST(UtilsMath, WeightedPicks) {
    SRandom r(1000);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(UtilsMath::RandomArray({0, 5, 0}, r), 1);
    std::vector<int> seen(3);
    for (int i = 0; i < 60; ++i) {
        int idx = UtilsMath::RandomArray({0, 0, 0}, r);
        ASSERT_GE(idx, 0);
        ASSERT_LT(idx, 3);
        ++seen[idx];
    }
    for (int n : seen) EXPECT_GT(n, 0);
    // Equal seeds must give equal picks, which holds only if both calls draw from the generator
    // passed in.
    SRandom a(77), b(77);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(UtilsMath::RandomArray({3, 1, 6}, a), UtilsMath::RandomArray({3, 1, 6}, b));
    // Engine form stays in range.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(UtilsMath::RandomArray({0, 0, 4}), 2);
}

TEST(UtilsMath, CurvesAndRounding) {
    std::vector<Vector3> pts{{0, 0, 0}, {10, 10, 0}, {20, 0, 0}};
    // A parameter above 1 is held at the end point. At 0.5 the height is 0.5 * 10 = 5, as the
    // middle point weighs one half.
    EXPECT_EQ(UtilsMath::GetPoints(pts, 1.7f), (Vector3{20, 0, 0}));
    EXPECT_EQ(UtilsMath::GetPoints(pts, 0.5f), (Vector3{10, 5, 0}));
    EXPECT_EQ(UtilsMath::GetPoints(std::vector<Vector2>{{0, 0}, {4, 8}}, 0.25f), (Vector2{1, 2}));
    // Four points are taken at 0.25, 0.5, 0.75 and 1, so the start point is not in the list and
    // the end point is.
    auto list = Tool::GetBeizerList({0, 0, 0}, {10, 10, 0}, {20, 0, 0}, 4);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1], (Vector3{10, 5, 0}));
    EXPECT_EQ(list[3], (Vector3{20, 0, 0}));
    EXPECT_EQ(list[0], Tool::CalculateCubicBezierPoint(0.25f, {0, 0, 0}, {10, 10, 0}, {20, 0, 0}));
    // Both results fit adding 0.5 and cutting towards zero: -0.2 becomes 0 and 3.0 stays 3.
    EXPECT_EQ(UtilsMath::Round(-0.7f), 0);
    EXPECT_EQ(UtilsMath::Round(2.5f), 3);
    EXPECT_FLOAT_EQ(UtilsMath::GetFloatRemainder(7.25f, 5), 2.25f);
    // The easy spline runs from the first to the last point.
    std::vector<Vector2> line{{0, 0}, {1, 1}, {2, 0}};
    auto start = MathTool::Curve::CatmullRom::EasyInterp2D(line, 0);
    auto end = MathTool::Curve::CatmullRom::EasyInterp2D(line, 1);
    EXPECT_FLOAT_EQ(start.x, 0);
    EXPECT_FLOAT_EQ(end.x, 2);
    EXPECT_FLOAT_EQ(end.y, 0);
}

TEST(UtilsMath, LinesAndCircles) {
    // A zero vector comes back as zero instead of being divided by its length; other results have
    // length 1.
    EXPECT_EQ(UtilsMath::GetVerticalVector(Vector2{0, 0}), (Vector2{0, 0}));
    EXPECT_EQ(UtilsMath::GetVerticalVector(Vector2{2, 0}), (Vector2{0, 1}));
    EXPECT_FLOAT_EQ(UtilsMath::DistanceByPoint2Line({3, 4}, {0, 0}, {1, 0}), 4.0f);
    // Each line is a point and a direction: five steps of (1, 1) and five of (-1, 1) meet at (5,
    // 5).
    Vector2 p = UtilsMath::GetIntersectPoint(Vector2{0, 0}, Vector2{1, 1}, Vector2{10, 0}, Vector2{-1, 1});
    EXPECT_NEAR(p.x, 5, 1e-4);
    EXPECT_NEAR(p.y, 5, 1e-4);
    // Of the two crossings at 8 and 12, the one nearer the start is wanted.
    Vector2 entry = UtilsMath::BetweenLineAndCircle({10, 0}, 2, {0, 0}, {20, 0});
    EXPECT_NEAR(entry.x, 8, 1e-3);
    EXPECT_NEAR(entry.y, 0, 0.02) << "a horizontal direction is bent to a y of 0.001";
    Vector2 r = UtilsMath::RotateRound(Vector3{1, 0, 0}, Vector3{0, 0, 0}, Vector3{0, 0, 1}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
}

TEST(Tool, RaysLinesAndDirections) {
    Vector2 q;
    // From inside the circle: the start point itself.
    ASSERT_TRUE(Tool::RaySphere({1, 0}, {1, 0}, Tool::Sphere({0, 0}, 5), q));
    EXPECT_EQ(q, (Vector2{1, 0}));
    ASSERT_TRUE(Tool::RaySphere({-10, 0}, {1, 0}, Tool::Sphere({0, 0}, 5), q));
    EXPECT_EQ(q, (Vector2{-5, 0}));
    // The ray runs one way only, so a circle behind it is missed; at height 9 it passes outside
    // radius 5.
    EXPECT_FALSE(Tool::RaySphere({-10, 0}, {-1, 0}, Tool::Sphere({0, 0}, 5), q));
    EXPECT_FALSE(Tool::RaySphere({-10, 9}, {1, 0}, Tool::Sphere({0, 0}, 5), q));
    // A start inside the circle is answered before the direction matters, so even a zero direction
    // works.
    EXPECT_TRUE(Tool::RaySphere({0, 3}, {0, 0}, Tool::Sphere({0, 0}, 5), q));
    EXPECT_EQ(q, (Vector2{0, 3}));

    EXPECT_FALSE(Tool::RayLine({0, 0}, {0, 1}, {5, 0}, {0, 1}, q));
    // The vertical line x = 3 meets y = x + 1 at height 4. Parallel lines give false, also when
    // their directions differ in length.
    ASSERT_TRUE(Tool::RayLine({3, 0}, {0, 1}, {0, 1}, {1, 1}, q));
    EXPECT_EQ(q, (Vector2{3, 4}));
    EXPECT_FALSE(Tool::RayLine({0, 0}, {1, 1}, {0, 5}, {2, 2}, q));
    // Gives the foot of the perpendicular; vertical and horizontal lines are checked apart from
    // the sloped one.
    EXPECT_EQ(Tool::VerticalLine({3, 7}, {1, 1}, {0, 1}), (Vector2{1, 7}));
    EXPECT_EQ(Tool::VerticalLine({3, 7}, {1, 1}, {1, 0}), (Vector2{3, 1}));
    Vector2 foot = Tool::VerticalLine({0, 2}, {0, 0}, {1, 1});
    EXPECT_NEAR(foot.x, 1, 1e-5);
    EXPECT_NEAR(foot.y, 1, 1e-5);

    struct DirCase {
        float angle;
        Tool::Dir dir;
    };
    // Sectors are 45 degrees wide around each direction. 22.5 is the border and still counts as
    // left, 300 lies past 292.5 and so is leftUp, and -90 wraps round to 270.
    for (auto c :
         {DirCase{0, Tool::Dir::left}, DirCase{22.5f, Tool::Dir::left}, DirCase{45, Tool::Dir::leftDown},
          DirCase{90, Tool::Dir::down}, DirCase{180, Tool::Dir::right}, DirCase{270, Tool::Dir::up},
          DirCase{300, Tool::Dir::leftUp}, DirCase{-90, Tool::Dir::up}})
        EXPECT_EQ(Tool::GetDir(c.angle), c.dir) << c.angle;
    EXPECT_TRUE(Tool::IsContain(5, 1, 3));
    EXPECT_FALSE(Tool::IsContain(5, 1, 6));
    EXPECT_EQ(Tool::GetRandomCode(6).size(), 6u);
}

// The box has half sizes 70 and 15, and u is the gap from box to centre in the box's own frame.
// For (110, 0) the gap is 40, within radius 41; for (0, 60) it is 45, so the result is negative.
// (80, 20) lies beyond both sides, gap (10, 5), and gives the corner result 2. Turned by 90
// degrees, (0, 110) matches the first case.
TEST(UtilsPhysics, ContactTests) {
    struct Case {
        Vector3 p;
        float angle;
        int result;
        Vector2 u;
    };
    for (const auto& c : {Case{{110, 0, 0}, 0, 1, {40, 0}}, Case{{0, 60, 0}, 0, -2, {0, 45}},
                          Case{{80, 20, 0}, 0, 2, {10, 5}}, Case{{80, 10, 0}, 0, 1, {10, 0}},
                          Case{{0, 110, 0}, 90, 1, {40, 0}}}) {
        Vector2 u;
        EXPECT_EQ(UtilsPhysics::BoxCircleIntersect({0, 0, 0}, 140, 30, c.angle, c.p, 41, u), c.result)
            << c.p.x << "," << c.p.y;
        EXPECT_NEAR(u.x, c.u.x, 1e-3);
        EXPECT_NEAR(u.y, c.u.y, 1e-3);
    }
    // Touching counts as contact: 41 + 41 is exactly 82.
    EXPECT_TRUE(UtilsPhysics::CircleCircleIntersect({0, 0, 0}, {82, 0, 0}, 41, 41));
    EXPECT_FALSE(UtilsPhysics::CircleCircleIntersect({0, 0, 0}, {82.01f, 0, 0}, 41, 41));
}
