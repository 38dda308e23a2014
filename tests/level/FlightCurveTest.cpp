// The shared easing of the curved flights and the Bezier arc they fly along.
#include <gtest/gtest.h>

#include "fx/FlyRocket.h"
#include "fx/KeyframeCurve.h"
#include "platform/engine/Engine.h"
#include "shooter/skills/FlightArc.h"

namespace {
TEST(FlightCurve, HermiteKeysPassThroughTheirValuesAndHoldOutside) {
    KeyframeCurve c({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);  // smoothstep at its middle
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(c.Evaluate(2), 1);
    // Straight tangents give a straight line.
    KeyframeCurve line({{0, 0, 1, 1}, {2, 2, 1, 1}});
    EXPECT_FLOAT_EQ(line.Evaluate(0.7f), 0.7f);
    // A key that does not advance in time is dropped.
    KeyframeCurve bad({{0, 0, 0, 0}, {0, 5, 0, 0}, {1, 1, 0, 0}});
    EXPECT_EQ(bad.Keys().size(), 2u);
}

TEST(FlightCurve, TheFlyRocketCurveIsReadFromDataAndEvaluatedAtTheTimeFraction) {
    plat::Application::SetDataPath(GAME_DATA_DIR);
    FlyRocket::Reload();
    const KeyframeCurve& c = FlyRocket::Curve();
    ASSERT_GE(c.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(FlyRocket::GetEvaluate(1, 2), c.Evaluate(0.5f));
    EXPECT_FLOAT_EQ(FlyRocket::GetEvaluate(0, 1.7f), 0);
    EXPECT_FLOAT_EQ(FlyRocket::GetEvaluate(1.7f, 1.7f), 1);
    // Without the data folder the built-in keys stand in.
    plat::Application::SetDataPath("/nonexistent");
    FlyRocket::Reload();
    EXPECT_GE(FlyRocket::Curve().Keys().size(), 2u);
    EXPECT_FLOAT_EQ(FlyRocket::GetEvaluate(1, 1), 1);
    plat::Application::SetDataPath("");
    FlyRocket::Reload();
}

TEST(FlightCurve, BezierPointsOfTwoAndThreeControlPoints) {
    int c[4];
    FlightArc::CountPascalTriangle(4, c);
    EXPECT_EQ(c[0], 1);
    EXPECT_EQ(c[1], 3);
    EXPECT_EQ(c[2], 3);
    EXPECT_EQ(c[3], 1);
    const plat::Vector2 line[2] = {{0, 0}, {10, 20}};
    plat::Vector2 p = FlightArc::GetBesierPoint(line, 2, 0.25f);
    EXPECT_FLOAT_EQ(p.x, 2.5f);
    EXPECT_FLOAT_EQ(p.y, 5);
    const plat::Vector2 arc[3] = {{0, 0}, {50, 200}, {100, 0}};
    p = FlightArc::GetBesierPoint(arc, 3, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 50);
    EXPECT_FLOAT_EQ(p.y, 100);
    p = FlightArc::GetBesierPoint(arc, 3, 1);
    EXPECT_FLOAT_EQ(p.x, 100);
}
}  // namespace
