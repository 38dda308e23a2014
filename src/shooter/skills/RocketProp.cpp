/*
 * Moves a rocket along a curve fixed at launch and holds a reservation on its ball, made of
 * isSpriteSelect and clearLockCount. InitData expects the ball to be reserved already; this class
 * only gives the reservation back, through Forget. UpdateLogic moves until the clock passes
 * `time`, calls Arrive once, then just waits for the smoke before Release. Arrive, Forget and
 * Release ask Target whether the ball is still theirs.
 */
#include "shooter/skills/RocketProp.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/FlyRocket.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/balls/BaseBall.h"
#include "level/elements/ClearElement.h"
#include "shooter/skills/FlightArc.h"
#include "shooter/skills/GWSprite.h"

void RocketProp::OnInit() {
    RegisterGWSprite();
    SetAssetAddress("Scene/SkillObject/RocketProp");
}

void RocketProp::Awake() {
    look.Bind(transform.Get());
}

void RocketProp::InitData() {
    baseBall = args.Get<BaseBall*>(0);
    const plat::Vector3 start = args.Get<plat::Vector3>(1);
    flip = args.Get<int>(2) < 0 ? -1 : 1;
    look.Start(flip == -1);
    m_LogicPosition = m_LastPosition = start;
    SetLocalPosition(start);
    SetLocalScale(plat::Vector3{1, 1, 1});
    const plat::Vector3 end = baseBall ? baseBall->m_LogicPosition : start;
    x = (end.x - start.x) / 3;
    // From (0, -900) to (300, 100) with flip 1 the knee is (100, -700); flip -1 puts it 200 below
    // the start instead.
    knee = {start.x + x, start.y + 200.0f * static_cast<float>(flip)};
    ps[0] = {start.x, start.y};
    ps[1] = knee;
    ps[2] = {end.x, end.y};
    t = 0.6f;
    scale = 1;
    look.ShowFrame(0, static_cast<float>(flip));
    look.SetSpriteOrder(179);
    look.SetLayer(200);
}

BaseBall* RocketProp::Target() const {
    return baseBall && !baseBall->m_IsKilled && baseBall->isSpriteSelect && baseBall->clearLockCount > 0
               ? baseBall
               : nullptr;
}

void RocketProp::UpdateLogic() {
    if (t > time) {
        t += 0.02f;
        if (t > kTailEnd) Release();
        return;
    }
    const plat::Vector2 p = FlightArc::GetBesierPoint(ps, 3, FlyRocket::GetEvaluate(t, time));
    m_LogicPosition.x = p.x;
    m_LogicPosition.y = p.y;
    // Frame 13 comes at about 0.785 s, 21 at 1.145 s and 25 at 1.325 s; past 29 ShowFrame holds
    // the last picture.
    const int d = FrameAt(t);
    if (d == 13) look.SetLayer(204);
    look.ShowFrame(d, static_cast<float>(flip));
    if (d > 20) {
        look.SetSpriteOrder(102);
        look.SetLayer(206);
        if (d > 24) scale -= 0.01f;
    }
    t += 0.02f;
    // The rocket shrinks as it dives, to half its size at most.
    if (scale > 0.5f) SetLocalScale(plat::Vector3{scale, scale, scale});
    if (t > time) Arrive();
}

void RocketProp::Arrive() {
    if (GameRoot* root = GameRoot::Instance()) root->CameraShake();
    BaseBall* ball = Target();
    look.StopEff();
    if (!ball) {
        // The ball was given up meanwhile (another clear took it, the level let it go): the
        // reticle it still wears goes with this rocket.
        if (baseBall && !baseBall->m_IsKilled && !baseBall->isSpriteSelect &&
            baseBall->GetBallMarkType() == BallMarkType::Aim)
            baseBall->SetMark(BallMarkType::None);
        baseBall = nullptr;
        return;
    }
    // Forget empties baseBall, so `ball` carries the target on, and the Release after the smoke
    // finds nothing left to give back.
    Forget();
    ball->SetMark(BallMarkType::None);
    EffectManager::Instance().Play(10118, ball->m_LogicPosition);
    if (playerData) playerData->m_ClearElement->SingleClear(ball, ClearType::Prop, ClearAudioType::Rocket);
}

void RocketProp::Forget() {
    if (BaseBall* ball = Target()) {
        ball->isSpriteSelect = false;
        --ball->clearLockCount;
    }
    baseBall = nullptr;
}

void RocketProp::Release() {
    // A rocket gone before it struck takes its reticle off the ball.
    if (BaseBall* ball = Target()) ball->SetMark(BallMarkType::None);
    // Must follow the unmarking: once the reservation is gone, Target returns null.
    Forget();
    SkillObject::Release();
    ObjectPool<RocketProp>::Release(this);
}
