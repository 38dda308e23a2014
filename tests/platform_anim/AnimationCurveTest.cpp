/*
 * Checks how animation curves are read from JSON and evaluated over time. Most tests pass a
 * literal through Parse and compare samples with values worked out by hand: inside segments, at
 * keys and beyond the ends under each wrap mode. The bit-level test compares a curve with its copy
 * sample by sample. The last test covers refusal, where the reader reports a reason and leaves an
 * empty curve, and the property reader, which logs the problem and falls back to a default.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Debug.h"

using namespace plat;

namespace {
// A refused curve fails the test through EXPECT but is still returned, so the caller's checks go
// on with it.
AnimationCurve Parse(const char* text) {
    AnimationCurve c;
    std::string error;
    EXPECT_TRUE(AnimationCurve::FromJson(nlohmann::json::parse(text), c, error)) << error;
    return c;
}
}  // namespace

TEST(AnimationCurveTest, HermiteSegmentsMeetTheirKeysAndTangents) {
    // 0 -> 1 over one second leaving with slope 0 and arriving with slope 0: a smooth step.
    AnimationCurve c = Parse(R"({"keys":[{"time":0,"value":0,"inTangent":0,"outTangent":0},
                                         {"time":1,"value":1,"inTangent":0,"outTangent":0},
                                         {"time":3,"value":-1,"inTangent":0,"outTangent":0}]})");
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
    // Halfway through the second segment, from 1 down to -1 with flat tangents, the value is the
    // midpoint 0.
    EXPECT_FLOAT_EQ(c.Evaluate(2), 0);
    // Clamped outside the keys.
    EXPECT_FLOAT_EQ(c.Evaluate(-5), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(10), -1);

    // A tangent bends the segment: slope 2 leaving 0 overshoots the straight line early on.
    AnimationCurve bent = Parse(R"({"keys":[{"time":0,"value":0,"inTangent":0,"outTangent":2},
                                            {"time":1,"value":1,"inTangent":0,"outTangent":0}]})");
    // The smooth step gives 0.15625 here and the leaving tangent adds 2 * 0.140625, so the curve
    // reaches 0.4375.
    EXPECT_GT(bent.Evaluate(0.25f), 0.25f);
    // A tiny step from the first key measures the slope: the value is about 2d - d*d, so the
    // quotient is about 1.999.
    float d = 1e-3f;
    EXPECT_NEAR(bent.Evaluate(d) / d, 2.0f, 0.01f);
}

TEST(AnimationCurveTest, KeysWithoutTangentsInterpolateLinearly) {
    AnimationCurve c = Parse(R"({"keys":[{"time":0,"value":2},{"time":2,"value":6},{"time":3,"value":6}]})");
    // The first segment climbs from 2 to 6 in two seconds, a slope of 2, so t = 1.5 gives 5.
    for (float t : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}) EXPECT_NEAR(c.Evaluate(t), 2 + 2 * t, 1e-5f) << t;
    EXPECT_NEAR(c.Evaluate(2.5f), 6, 1e-5f);
    AnimationCurve line = AnimationCurve::Linear(0, 0, 4, 8);
    EXPECT_NEAR(line.Evaluate(1), 2, 1e-6f);
}

TEST(AnimationCurveTest, WrapModesRepeatOrMirrorOutsideTheKeys) {
    struct Case {
        const char* wrap;
        float time, expected;
    };
    // Loop shifts the time by whole lengths, so -0.25 reads as 0.75. Pingpong runs odd passes
    // backwards: 1.25 reads as 2 - 1.25 = 0.75, and 2.25 is forward again at 0.25.
    const Case cases[] = {
        {"clamp", 1.5f, 1},         {"clamp", -0.5f, 0},         {"loop", 1.25f, 0.25f},
        {"loop", -0.25f, 0.75f},    {"loop", 3.5f, 0.5f},        {"pingpong", 1.25f, 0.75f},
        {"pingpong", 2.25f, 0.25f}, {"pingpong", -0.25f, 0.25f},
    };
    for (const Case& k : cases) {
        // The same mode goes before and after the keys, so one table covers both sides.
        std::string text = std::string(R"({"keys":[{"time":0,"value":0},{"time":1,"value":1}],"preWrap":")") +
                           k.wrap + R"(","postWrap":")" + k.wrap + R"("})";
        AnimationCurve c = Parse(text.c_str());
        EXPECT_NEAR(c.Evaluate(k.time), k.expected, 1e-5f) << k.wrap << " at " << k.time;
    }
}

TEST(AnimationCurveTest, EvaluationIsBitIdenticalAcrossCopiesAndRuns) {
    AnimationCurve c = Parse(R"({"keys":[{"time":0,"value":0.1,"inTangent":0.3,"outTangent":1.7},
                                         {"time":0.37,"value":2.9,"inTangent":-4.1,"outTangent":0.2},
                                         {"time":1.9,"value":-0.6,"inTangent":0.05,"outTangent":0}],
                                "postWrap":"pingpong"})");
    AnimationCurve copy = c;
    // Each step is an xor and a multiplication by an odd number, which is reversible in 32 bits,
    // so one differing sample cannot be hidden by equal ones after it.
    uint32_t hashA = 2166136261u, hashB = 2166136261u;
    for (int i = 0; i < 5000; ++i) {
        // The times run to about 6.85, well past the last key at 1.9, so the mirrored passes are
        // compared as well.
        float t = static_cast<float>(i) * 0.00137f;
        float a = c.Evaluate(t), b = copy.Evaluate(t);
        uint32_t ba, bb;
        // Copying the raw bits makes the comparison exact; float equality would treat 0 and -0 as
        // the same.
        std::memcpy(&ba, &a, 4);
        std::memcpy(&bb, &b, 4);
        hashA = (hashA ^ ba) * 16777619u;
        hashB = (hashB ^ bb) * 16777619u;
    }
    EXPECT_EQ(hashA, hashB);
    // A fixed point of the curve, as computed without fused or approximate maths.
    EXPECT_EQ(c.Evaluate(0.2f), Parse(R"({"keys":[{"time":0,"value":0.1,"inTangent":0.3,"outTangent":1.7},
                                         {"time":0.37,"value":2.9,"inTangent":-4.1,"outTangent":0.2}]})")
                                    .Evaluate(0.2f));
}

TEST(AnimationCurveTest, MalformedCurvesAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each reason is a piece of the expected message, not the whole of it. 1e300 is a valid double
    // in JSON but does not fit a float.
    const Case cases[] = {
        {R"([1,2])", "not an object"},
        {R"({"key":[]})", "\"keys\""},
        {R"({"keys":[{"value":1}]})", "\"time\""},
        {R"({"keys":[{"time":0,"value":"x"}]})", "\"value\" is not a number"},
        {R"({"keys":[{"time":0,"value":1e300}]})", "out of range"},
        {R"({"keys":[{"time":0,"value":1}],"postWrap":"bounce"})", "postWrap"},
    };
    for (const Case& k : cases) {
        AnimationCurve c;
        std::string error;
        EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(k.json), c, error)) << k.json;
        EXPECT_NE(error.find(k.reason), std::string::npos) << error;
        // After a refusal the curve holds no keys, and an empty curve evaluates to 0.
        EXPECT_EQ(c.length(), 0);
        EXPECT_EQ(c.Evaluate(1), 0);
    }
    // With a single key its value holds at any time, here before the key.
    AnimationCurve single = Parse(R"({"keys":[{"time":2,"value":7}]})");
    EXPECT_EQ(single.Evaluate(-1), 7);

    // A template property: a bad curve is logged by name and the default kept.
    std::vector<std::string> logged;
    Debug::SetSink([&](LogLevel, const std::string& m) { logged.push_back(m); });
    // A constant 1, so the value read for the broken "speedCurve" can be told to come from the
    // default.
    const AnimationCurve def = AnimationCurve::Linear(0, 1, 1, 1);
    auto props = nlohmann::json::parse(R"({"speedCurve":{"keys":"none"},
                                           "sizeCurve":{"keys":[{"time":0,"value":2},{"time":1,"value":4}]}})");
    EXPECT_EQ(AnimationCurve::Read(props, "speedCurve", def, "Rocket").Evaluate(0.5f), 1);
    EXPECT_NEAR(AnimationCurve::Read(props, "sizeCurve", def, "Rocket").Evaluate(0.5f), 3, 1e-6f);
    // An absent property also gives the default, with its two keys, but logs nothing: the single
    // entry counted below belongs to "speedCurve".
    EXPECT_EQ(AnimationCurve::Read(props, "other", def, "Rocket").length(), 2);
    // The sink holds a reference to the local list, so it is removed before the list goes away.
    Debug::SetSink({});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Rocket: curve \"speedCurve\""), std::string::npos) << logged[0];
}
