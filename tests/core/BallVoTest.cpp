/*
 * Checks the defaults a generated ball receives, what copies of a ball share, and the numeric
 * layout of the styles.
 */
#include <gtest/gtest.h>

#include "core/BallVo.h"

TEST(BallVo, GeneratedBallsAndValueSemantics) {
    auto params = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    BallGenerator g(BallStyle::Red, BallStyle::Red, params);
    // The generator is given a style, a clear style and parameters here; the remaining fields must
    // come out as None, null or empty.
    BallVo v = g.ToBallVo();
    EXPECT_EQ(v.clearStyle, v.style);
    EXPECT_EQ(v.extraPropType, ExtraPropType::None);
    EXPECT_EQ(v.specialCollectType, SpecialCollectType::None);
    EXPECT_EQ(v.extraObstacleType, ExtraObstacleType::None);
    EXPECT_EQ(v.variantStyle, BallStyle::None);
    EXPECT_EQ(v.variantClearStyle, BallStyle::None);
    EXPECT_EQ(v.variantExtraParams, nullptr);
    EXPECT_TRUE(v.name.empty());

    // The constructor takes the obstacle before the collectable.
    BallVo w(BallStyle::Stone, BallStyle::Blue, ExtraPropType::Bomb, ExtraObstacleType::Ice,
             SpecialCollectType::Snowflake, params, "GuideBall_10");
    EXPECT_EQ(w.extraObstacleType, ExtraObstacleType::Ice);
    EXPECT_EQ(w.specialCollectType, SpecialCollectType::Snowflake);
    // Copying duplicates the plain fields but only the pointer to the parameters, so the push
    // through the copy grows the one vector to 3 entries.
    BallVo copy = w;
    copy.style = BallStyle::Green;
    EXPECT_EQ(w.style, BallStyle::Stone);
    copy.extraParams->push_back(3);
    EXPECT_EQ(params->size(), 3u) << "parameter arrays are shared";

    BallGenerator zero;
    EXPECT_EQ(static_cast<int>(zero.extraPropType), 0);
    EXPECT_EQ(zero.extraParams, nullptr);
    EXPECT_TRUE(IsColourStyle(static_cast<BallStyle>(50)));
    EXPECT_TRUE(IsSpecialStyle(static_cast<BallStyle>(190)));
    EXPECT_FALSE(IsColourStyle(BallStyle::Energy));
    // Fixed numbers catch an enumerator that shifts when the list is edited.
    EXPECT_EQ(static_cast<int>(BallStyle::ReverseBall), 186);
    EXPECT_EQ(static_cast<int>(BallStyle::ShipBox), 10016);
}
