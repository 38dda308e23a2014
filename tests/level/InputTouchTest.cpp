// Touch rules of a level: drag aims, release fires after the cool-down, a tap on the shooter
// swaps its balls, a tap during the result count passes it.
#include "ShooterLevelFixture.h"
#include "level/input/TouchView.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CircleCollider2D.h"

namespace {
class Touch : public ShooterLevel {
protected:
    void SetUp() override {
        ShooterLevel::SetUp();
        view = TouchView::Create(nullptr);
        ASSERT_NEAR(view->m_ShootSpace, 0.25f, 1e-6f);  // the setting holds milliseconds
    }
    void Tap(plat::Vector2 at) {
        view->DoDown(at);
        view->DoUp(at);
        view->OnClick();
    }
    TouchView* view = nullptr;
};

TEST_F(Touch, AReleaseFiresOnlyOnceTheCoolDownHasPassed) {
    Tap({0, 300});  // the first shot after start waits a full cool-down: lost, not queued
    EXPECT_TRUE(seen.actions.empty());
    view->Update(0.3f);
    Tap({0, 300});
    EXPECT_EQ(seen.actions.size(), 1u);
    Tap({0, 300});  // too soon after the last shot
    view->Update(0.1f);
    Tap({0, 300});
    EXPECT_EQ(seen.actions.size(), 1u);
    view->Update(0.2f);
    Tap({0, 300});
    EXPECT_EQ(seen.actions.size(), 2u);
    EXPECT_EQ(seen.touchUp, 5);
}

TEST_F(Touch, PressAimsDragTurnsAndReleaseFiresAlongTheDrag) {
    view->Update(1);
    view->DoDown({100, 0});
    EXPECT_EQ(tower->BodyUp(), plat::Vector2(-1, 0));  // the body's up axis points away from the finger
    plat::PointerEventData drag;
    drag.position = {0, 100};
    view->OnDrag(drag);
    EXPECT_EQ(tower->BodyUp(), plat::Vector2(0, -1));
    view->DoUp({0, 100});
    ASSERT_EQ(seen.actions.size(), 1u);
    EXPECT_EQ(seen.actions[0].shootDir, plat::Vector2(0, -1));  // the ball flies against it: to the finger
}

TEST_F(Touch, ATapOnTheShooterSwapsItsBallsWithoutAimingOrFiring) {
    plat::GameObject* body = plat::GameObject::Create("TowerTouch");
    body->SetTag("Tower");
    body->AddComponent<plat::CircleCollider2D>()->radius = 70;
    view->Update(1);
    ASSERT_EQ(tower->Balls().size(), 2u);
    BaseBall* first = tower->Balls()[0];
    BaseBall* second = tower->Balls()[1];
    plat::Vector2 up = tower->BodyUp();
    Tap({10, 10});
    EXPECT_EQ(tower->Balls()[0], second);
    EXPECT_EQ(tower->Balls()[1], first);
    EXPECT_EQ(tower->BodyUp(), up);
    EXPECT_TRUE(seen.actions.empty());
    EXPECT_EQ(view->clickType, ClickColliderType::Tower);
}

TEST_F(Touch, NoTouchUpWhenTheShotGuardFails) {
    view->Update(1);
    tower->SetCanShoot(false);
    Tap({0, 300});
    EXPECT_TRUE(seen.actions.empty());
    EXPECT_EQ(seen.touchUp, 0);
    EXPECT_EQ(seen.touchDown, 1);
}

TEST_F(Touch, ATapDuringTheResultCountPassesItWhileOtherInputIsOff) {
    data->SetResult(true);
    data->TransitionState("result");  // a won level counts its end
    ASSERT_TRUE(data->StateEquals("result"));
    ASSERT_FALSE(GameController::IsCanPlay());
    view->Update(1);
    Tap({0, 300});
    EXPECT_EQ(seen.passResult, 1);
    EXPECT_EQ(seen.touchDown, 0);
    EXPECT_TRUE(seen.actions.empty());
}
}  // namespace
