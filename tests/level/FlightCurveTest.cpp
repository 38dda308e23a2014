// The shared easing of the curved flights and the Bezier arc they fly along.
#include <gtest/gtest.h>

#include <cmath>

#include "fx/FlyRocket.h"
#include "platform/engine/Engine.h"
#include "shooter/skills/FlightArc.h"

namespace {
// The game's own Hermite evaluation the flights used before the platform curve, kept here to
// prove the switch changes no flight.
float OwnHermite(const std::vector<plat::Keyframe>& keys, float t) {
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    size_t i = 1;
    while (keys[i].time < t) ++i;
    const plat::Keyframe& a = keys[i - 1];
    const plat::Keyframe& b = keys[i];
    const float dt = b.time - a.time;
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

TEST(FlightCurve, ThePlatformCurveGivesTheSameBitsAsTheFormerEvaluationOnEveryLogicFrame) {
    plat::Application::SetDataPath(GAME_DATA_DIR);
    FlyRocket::Reload();
    const plat::AnimationCurve& c = FlyRocket::Curve();
    ASSERT_EQ(c.length(), 3);
    // The authored keys, read from the platform's template form.
    EXPECT_FLOAT_EQ(c.keys()[1].time, 0.35f);
    EXPECT_FLOAT_EQ(c.keys()[1].value, 0.05f);
    EXPECT_FLOAT_EQ(c.keys()[2].inTangent, 2.6f);
    // Flights step 0.02 s per logic frame over 0.6 to 1.5 s, landing on the keys themselves too.
    for (float time : {0.6f, 0.8f, 1.0f, 1.2f, 1.5f})
        for (float t = 0; t <= time + 0.1f; t += 0.02f) {
            const float u = t / time;
            EXPECT_EQ(FlyRocket::GetEvaluate(t, time), OwnHermite(c.keys(), u)) << time << " " << t;
        }
    for (float u : {0.0f, 0.35f, 1.0f, -0.5f, 2.0f}) EXPECT_EQ(c.Evaluate(u), OwnHermite(c.keys(), u)) << u;
    plat::Application::SetDataPath("");
    FlyRocket::Reload();
}

TEST(FlightCurve, TheFlyRocketCurveIsReadFromDataAndEvaluatedAtTheTimeFraction) {
    plat::Application::SetDataPath(GAME_DATA_DIR);
    FlyRocket::Reload();
    const plat::AnimationCurve& c = FlyRocket::Curve();
    ASSERT_GE(c.length(), 2);
    EXPECT_FLOAT_EQ(FlyRocket::GetEvaluate(1, 2), c.Evaluate(0.5f));
    EXPECT_FLOAT_EQ(FlyRocket::GetEvaluate(0, 1.7f), 0);
    EXPECT_FLOAT_EQ(FlyRocket::GetEvaluate(1.7f, 1.7f), 1);
    // Without the data folder the built-in keys stand in.
    plat::Application::SetDataPath("/nonexistent");
    FlyRocket::Reload();
    EXPECT_EQ(FlyRocket::Curve().length(), 3);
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
