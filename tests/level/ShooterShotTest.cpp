// A shot is recorded as an action and performed from what the action recorded.
#include "ShooterLevelFixture.h"
#include "level/balls/BaseBall.h"

namespace {
TEST_F(ShooterLevel, ShootRecordsTheActionAndFiresTheReadyBall) {
    GameController::g_CurLogicFrame = 1520;
    tower->Rotate({0, 500});  // finger above: up axis points down
    BaseBall* ready = tower->Balls().at(0);
    BaseBall* next = tower->Balls().at(1);
    tower->Shoot();
    const auto& q = ActionManager::Instance().Queue();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q.back().Frame, 1520);
    EXPECT_EQ(q.back().Type, ActionType::ShootBall);
    EXPECT_EQ(q.back().Args, ActionManager::ShootArgs(tower->ShootPoint(), {0, -1}));
    ASSERT_EQ(seen.shot.size(), 1u);
    EXPECT_EQ(seen.shot[0], ready->Style());
    EXPECT_EQ(ready->shootDirction, plat::Vector2(0, -1));
    // The queue moved up and refilled.
    ASSERT_EQ(tower->Balls().size(), 2u);
    EXPECT_EQ(tower->Balls()[0], next);
}

TEST_F(ShooterLevel, TheShotUsesTheRecordedPointAndDirectionNotTheShootersCurrentOnes) {
    tower->Rotate({500, 0});
    BaseBall* ready = tower->Balls().at(0);
    // A replayed action from elsewhere: the shooter is aimed another way and stands elsewhere.
    TypeEventSystem::Send(EventType::ShootBallAction{{12.5f, -40.25f}, {0.6f, 0.8f}});
    EXPECT_EQ(ready->m_LogicPosition, plat::Vector3(12.5f, -40.25f, 0));
    EXPECT_EQ(ready->shootDirction, plat::Vector2(0.6f, 0.8f));
    EXPECT_EQ(tower->BodyUp(), plat::Vector2(-1, 0));
}

TEST_F(ShooterLevel, NoShotWithoutRollingBallsOrWhenSilenced) {
    data->m_BallElement->goingBallCount = 0;
    tower->Shoot();
    EXPECT_TRUE(seen.actions.empty());
    data->m_BallElement->goingBallCount = 1;
    tower->state = TowerState::Silent;
    BaseBall* ready = tower->Balls().at(0);
    tower->Shoot();
    EXPECT_EQ(seen.actions.size(), 1u);  // recorded and performed, but it fizzles
    EXPECT_TRUE(seen.shot.empty());
    EXPECT_EQ(tower->Balls().at(0), ready);
}

TEST_F(ShooterLevel, ShotsAfterTheLevelIsOverAreIgnored) {
    data->TransitionState("over");
    BaseBall* ready = tower->Balls().at(0);
    TypeEventSystem::Send(EventType::ShootBallAction{{0, 0}, {0, 1}});
    EXPECT_TRUE(seen.shot.empty());
    EXPECT_EQ(tower->Balls().at(0), ready);
}
}  // namespace
