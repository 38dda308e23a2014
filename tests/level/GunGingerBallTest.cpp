// The gun ball and the ginger ball on fixed chains: which runs beside them count, the gun ball's
// two loads and launch, and the ginger ball's single hit.
#include <gtest/gtest.h>

#include <algorithm>

#include "ObstacleBallFixture.h"
#include "level/balls/kinds/GunBall.h"
#include "level/elements/SkillObjectElement.h"

namespace {
using S = BallStyle;

class GunGingerBallTest : public ObstacleBallFixture {};

TEST_F(GunGingerBallTest, AGunBallLoadsOnRunsOfItsColourOnlyAndLaunchesOnTheSecond) {
    Path* p = Row(5);
    auto* gun = static_cast<GunBall*>(Put(p, 0, S::GunBall, S::Blue));
    EXPECT_EQ(gun->SurplusClear(), 2);
    RunAt(p, 1, S::Green);  // another colour: ignored
    ASSERT_TRUE(InChain(p, gun));
    EXPECT_EQ(gun->bullet, 0);

    Path* q = Row(8);
    gun = static_cast<GunBall*>(Put(q, 0, S::GunBall, S::Blue));
    RunAt(q, 1, S::Blue);
    ASSERT_TRUE(InChain(q, gun));
    EXPECT_EQ(gun->bullet, 1);
    EXPECT_TRUE(gun->StateEquals("going"));
    EXPECT_EQ(gun->SurplusClear(), 1);
    gun->RefreshVo();
    EXPECT_EQ(*gun->Vo().extraParams, std::vector<int>{1});

    clears.clear();
    Hit(gun);  // a clear that reaches it loads it as well
    EXPECT_FALSE(InChain(q, gun));
    EXPECT_TRUE(gun->isLaunch);
    EXPECT_TRUE(gun->StateEquals("grab"));
    auto& loose = data->m_BallElement->otherBalls;
    EXPECT_NE(std::find(loose.begin(), loose.end(), gun), loose.end());
    EXPECT_EQ(std::count(clears.begin(), clears.end(), S::GunBall), 0);

    for (int i = 0; i < GunBall::kLaunchFrames; ++i) gun->UpdateLogic(), ++GameController::g_CurLogicFrame;
    gun->UpdateLogic();
    EXPECT_FALSE(gun->isLaunch);
    EXPECT_TRUE(gun->m_IsKilled || gun->StateEquals("died"));
    EXPECT_EQ(std::find(loose.begin(), loose.end(), gun), loose.end());
    // The gun takes over at its place and reports the gun ball once it has shot.
    EXPECT_EQ(data->m_SkillObjectElement->HasSkillObjectCount(SkillObjectType::GunSkill), 1);
    EXPECT_EQ(std::count(clears.begin(), clears.end(), S::GunBall), 0);
    data->m_SkillObjectElement->Release();
}

TEST_F(GunGingerBallTest, AGunBallMadeAgainKeepsItsLoadAndTheSweepTakesItAtOnce) {
    Path* p = Row(3);
    auto* gun = static_cast<GunBall*>(Put(p, 1, S::GunBall, S::Red, {1}));
    EXPECT_EQ(gun->bullet, 1);
    EXPECT_TRUE(IsColourStyle(Put(p, 2, S::GunBall)->ClearStyle()));  // placed without a colour
    clears.clear();
    Hit(gun, ClearType::Result);
    EXPECT_FALSE(InChain(p, gun));
    EXPECT_FALSE(gun->isLaunch);
    EXPECT_EQ(clears, std::vector<S>{S::GunBall});
}

TEST_F(GunGingerBallTest, AGingerBallGoesWithAnyRunBesideItOrAnyHit) {
    for (bool byRun : {true, false}) {
        Path* p = Row(5);
        BaseBall* ginger = Put(p, 4, S::GingerBall);
        clears.clear();
        if (byRun)
            RunAt(p, 1, S::Yellow);
        else
            Hit(ginger);
        EXPECT_FALSE(InChain(p, ginger)) << byRun;
        EXPECT_NE(std::find(clears.begin(), clears.end(), S::GingerBall), clears.end()) << byRun;
    }
}
}  // namespace
