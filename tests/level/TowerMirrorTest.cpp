// The mirror shooter: it fires with every shot of the player's shooter, in the mirror image of
// the player's aim, until its shot counter runs out; then it shakes, breaks and goes.
#include <cmath>

#include "ShooterLevelFixture.h"
#include "level/balls/BaseBall.h"
#include "shooter/TowerMirror.h"

namespace {
class MirrorLevel : public ShooterLevel {
protected:
    void SetUp() override {
        ShooterLevel::SetUp();
        Make(3, 0);
    }
    void TearDown() override {
        if (mirror && mirror->Type() != TowerMirror::MirrorType::End) mirror->Release();
        data->m_TowerElement->m_TowerMirror = nullptr;
        tower->Release();
        ShooterLevel::TearDown();
        ObjectPool<TowerMirror>::Clear();
    }
    void Make(int count, int type) {
        if (mirror && mirror->Type() != TowerMirror::MirrorType::End) mirror->Release();
        mirror = ObjectPool<TowerMirror>::Get();
        data->m_TowerElement->m_TowerMirror = mirror;
        mirror->InitData(data, count, type);
        // Side by side with the player's shooter at the origin.
        mirror->m_LogicPosition = {200, 0, 0};
        mirror->SetLocalPosition(plat::Vector3{200, 0, 0});
        mirror->GenerateBall();
    }
    // The player's shot with body up axis `up` (the ball leaves against it); the mirror's ball, or
    // none when the mirror stayed silent.
    BaseBall* Fire(plat::Vector2 up = {0, -1}) {
        BaseBall* next = mirror->Balls().empty() ? nullptr : mirror->Balls()[0];
        const int before = mirror->BallCount();
        TypeEventSystem::Send(EventType::ShootBallAction{{0, 0}, up});
        return mirror->BallCount() < before ? next : nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++GameController::g_CurLogicFrame;
            data->m_TowerElement->UpdateLogic();
        }
    }
    TowerMirror* mirror = nullptr;
};

TEST_F(MirrorLevel, ACounterOfThreeShakesFromTheFirstShotBreaksAfterTheThirdAndThenStaysSilent) {
    BaseBall* first = Fire();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->StateEquals("shooting"));
    EXPECT_EQ(mirror->BallCount(), 2);
    EXPECT_TRUE(mirror->IsShaking());
    EXPECT_NE(Fire(), nullptr);
    EXPECT_EQ(mirror->Type(), TowerMirror::MirrorType::None);
    EXPECT_NE(Fire(), nullptr);
    EXPECT_EQ(mirror->BallCount(), 0);
    EXPECT_EQ(mirror->Type(), TowerMirror::MirrorType::PlayAnim);
    EXPECT_TRUE(mirror->IsSwitch());

    // It breaks more than 25 frames after its last shot, and is gone more than 10 after that.
    Frames(TowerMirror::kBreakDelayFrames);
    EXPECT_EQ(mirror->Type(), TowerMirror::MirrorType::PlayAnim);
    Frames(1);
    EXPECT_EQ(mirror->Type(), TowerMirror::MirrorType::EndAnim);
    EXPECT_FALSE(mirror->IsSwitch());
    Frames(TowerMirror::kEndDelayFrames + 1);
    EXPECT_EQ(mirror->Type(), TowerMirror::MirrorType::End);
    EXPECT_TRUE(mirror->Balls().empty());

    // The player's fourth shot goes out alone.
    const size_t shots = seen.shot.size();
    EXPECT_EQ(Fire(), nullptr);
    EXPECT_EQ(seen.shot.size(), shots + 1);
}

TEST_F(MirrorLevel, TheMirrorsShotsCountNoStepAndAreTheMirrorImageOfThePlayersShot) {
    for (plat::Vector2 up : {plat::Vector2{0.6f, -0.8f}, plat::Vector2{-0.8f, -0.6f}, plat::Vector2{0, -1}}) {
        SCOPED_TRACE(up.x);
        Make(9, 0);
        seen.shot.clear();
        BaseBall* ball = Fire(up);
        ASSERT_NE(ball, nullptr);
        // Only the player's shot is told as a shot.
        EXPECT_EQ(seen.shot.size(), 1u);
        // Left and right swap, up and down stay.
        EXPECT_NEAR(ball->shootDirction.x, -up.x, 1e-5f);
        EXPECT_NEAR(ball->shootDirction.y, up.y, 1e-5f);
    }
}

TEST_F(MirrorLevel, ASilencedOrStungShooterFizzlesButTheMirrorStillFires) {
    for (TowerState state : {TowerState::Silent, TowerState::Bee}) {
        SCOPED_TRACE(static_cast<int>(state));
        Make(5, 0);
        tower->state = state;
        seen.shot.clear();
        EXPECT_NE(Fire(), nullptr);
        EXPECT_TRUE(seen.shot.empty());
        tower->state = TowerState::Normal;
    }
}

TEST_F(MirrorLevel, TypeOneRefillsFromTheMirrorPoolLastPushedFirstOtherTypesOnlyDraw) {
    for (int type : {1, 0}) {
        SCOPED_TRACE(type);
        mirror->Release();
        BallElement& be = *data->m_BallElement;
        be.backupMirrorVoPool.clear();
        for (BallStyle s : {BallStyle::Blue, BallStyle::Bomb, BallStyle::Energy})
            be.PushMirrorBackupBallVo(BallVo(s, s, ExtraPropType::None, ExtraObstacleType::None,
                                             SpecialCollectType::None, nullptr, ""));
        Make(9, type);
        ASSERT_EQ(mirror->Balls().size(), 2u);
        if (type == 1) {
            EXPECT_EQ(mirror->Balls()[0]->Style(), BallStyle::Energy);
            EXPECT_EQ(mirror->Balls()[1]->Style(), BallStyle::Bomb);
            EXPECT_EQ(be.BackupMirrorPoolCount(), 1);
        } else {
            EXPECT_EQ(be.BackupMirrorPoolCount(), 3);
            for (BaseBall* b : mirror->Balls()) EXPECT_LT(static_cast<int>(b->Style()), 100);
        }
    }
}
}  // namespace
