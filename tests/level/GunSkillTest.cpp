// The gun a launched gun ball becomes: its aiming frames, its shots at reserved balls, the
// bullets that clear only balls still riding, and how it ends.
#include <gtest/gtest.h>

#include <cmath>

#include "SkillObjectFixture.h"
#include "level/elements/BallElement.h"
#include "shooter/skills/GunBulletFly.h"
#include "shooter/skills/GunSkill.h"

namespace {

class GunSkillTest : public SkillObjectFixture {};

TEST_F(GunSkillTest, TheGunShowsTheNearestThirtyDegreeFrame) {
    struct Case {
        float degreesLeftOfUp;
        int frame;
    };
    const Case cases[] = {{0, 12}, {90, 3}, {180, 6}, {270, 9}, {14.5f, 12}, {16, 1}, {-16, 11}};
    for (const Case& c : cases) {
        const float r = c.degreesLeftOfUp * plat::Mathf::Deg2Rad;
        EXPECT_EQ(GunSkill::AimIndex({-std::sin(r) * 500, std::cos(r) * 500}), c.frame) << c.degreesLeftOfUp;
    }
}

TEST_F(GunSkillTest, AGunWithoutTargetsEndsAfterLoadingAndReportsTheGunBall) {
    const int flashBefore = data->m_BallElement->flashCount;
    data->m_SkillObjectElement->Create(SkillObjectType::GunSkill, {plat::Vector3{0, -500, 0}});
    EXPECT_EQ(data->m_BallElement->flashCount, flashBefore + 1);  // the result waits for it
    int reportedAt = -1;
    for (int f = 1; f <= 200 && Live(SkillObjectType::GunSkill) > 0; ++f) {
        Frame();
        if (reportedAt < 0 && !clears.empty()) reportedAt = f;
    }
    EXPECT_EQ(Live(SkillObjectType::GunSkill), 0);
    EXPECT_EQ(Live(SkillObjectType::GunBulletFly), 0);
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0], BallStyle::GunBall);
    EXPECT_EQ(reportedAt, 42);  // 0.8 s of loading, no shot
    EXPECT_EQ(data->m_BallElement->flashCount, flashBefore);
}

TEST_F(GunSkillTest, TheGunFiresThreeShotsAndABulletSparesABallThatLeftTheChain) {
    Path* p = Track(Evenly(2000, 6));
    data->m_SkillObjectElement->Create(SkillObjectType::GunSkill, {plat::Vector3{0, -500, 0}});
    int bullets = 0;
    GunBulletFly* first = nullptr;
    for (int f = 1; f <= 200 && Live(SkillObjectType::GunSkill) > 0; ++f) {
        const int before = Live(SkillObjectType::GunBulletFly);
        Frame();
        if (Live(SkillObjectType::GunBulletFly) > before) {
            ++bullets;
            if (!first) {
                first = First<GunBulletFly>(SkillObjectType::GunBulletFly);
                ASSERT_NE(first->baseBall, nullptr);
                EXPECT_TRUE(first->baseBall->isSpriteSelect);
                // The target leaves the riding state before the bullet lands.
                first->baseBall->TransitionState("died");
                BaseBall* spared = first->baseBall;
                for (int i = 0; i < 8; ++i) Frame();
                EXPECT_FALSE(spared->isSpriteSelect);  // its reservation is given back
                EXPECT_EQ(spared->clearLockCount, 0);
            }
        }
    }
    EXPECT_EQ(bullets, 3);
    // Two bullets cleared their balls; the spared one cleared nothing.
    int gunBallReports = 0, ballClears = 0;
    for (BallStyle s : clears) (s == BallStyle::GunBall ? gunBallReports : ballClears) += 1;
    EXPECT_EQ(gunBallReports, 1);
    EXPECT_EQ(ballClears, 2);
    (void)p;
}

}  // namespace
