/*
 * Checks the easing functions through Evaluate alone, with no engine or tween running. The tests
 * cover the exact end values, known values in between, and the curves that leave the range from 0
 * to 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

using plat::Ease;
using plat::Easing::Evaluate;

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on the values running without gaps from Linear to
    // InOutBounce. A curve placed outside that span would not be tested.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        // Exact equality on purpose: an animated value has to land on its target, not beside it.
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
        // Continuous near the ends and finite everywhere in between.
        EXPECT_NEAR(Evaluate(e, 1e-6f), 0.0f, 0.01f);
        EXPECT_NEAR(Evaluate(e, 1.0f - 1e-6f), 1.0f, 0.01f);
        for (int k = 1; k < 100; ++k) EXPECT_TRUE(std::isfinite(Evaluate(e, k / 100.0f)));
    }
}

TEST(EaseTest, MidpointsFollowThePublishedCurves) {
    // Expected values follow from the formulas: InCubic is 0.5 cubed, or 0.125, and OutCubic
    // mirrors it to 0.875. InBack gives 0.25 * (1.35079 - 1.70158), about -0.088, as it first
    // moves backwards.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.1415927f)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * 3.1415927f)},
        {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
        {Ease::OutExpo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
    // In-out curves are half way at half time.
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                   Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutBounce, Ease::InOutElastic})
        EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-5f) << static_cast<int>(e);
}

TEST(EaseTest, BackAndElasticOvershoot) {
    float peak = 0;
    // Samples 101 points from 0 to 1 and keeps the highest, since the overshoot lies inside the
    // curve and not at its end.
    for (int k = 0; k <= 100; ++k) peak = std::fmax(peak, Evaluate(Ease::OutBack, k / 100.0f));
    EXPECT_GT(peak, 1.05f);
    // With the usual 1.70158 this is 0.04 * (0.5403 - 1.70158), about -0.046.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    // A larger overshoot goes further.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f, 3.0f), Evaluate(Ease::OutBack, 0.6f));
    float elasticPeak = 0;
    for (int k = 0; k <= 100; ++k)
        elasticPeak = std::fmax(elasticPeak, Evaluate(Ease::OutElastic, k / 100.0f));
    EXPECT_GT(elasticPeak, 1.0f);
}
