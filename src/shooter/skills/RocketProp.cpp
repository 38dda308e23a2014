#include "shooter/skills/RocketProp.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/FlyRocket.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/balls/BaseBall.h"
#include "level/elements/ClearElement.h"
#include "shooter/skills/FlightArc.h"

void RocketProp::OnInit() {
    SetAssetAddress("Scene/SkillObject/RocketProp");
}

void RocketProp::InitData() {
    baseBall = args.Get<BaseBall*>(0);
    const plat::Vector3 start = args.Get<plat::Vector3>(1);
    flip = args.Get<int>(2) < 0 ? -1 : 1;
    m_LogicPosition = m_LastPosition = start;
    SetLocalPosition(start);
    const plat::Vector3 end = baseBall ? baseBall->m_LogicPosition : start;
    x = (end.x - start.x) / 3;
    knee = {start.x + x, start.y + 200.0f * static_cast<float>(flip)};
    ps[0] = {start.x, start.y};
    ps[1] = knee;
    ps[2] = {end.x, end.y};
    t = 0.6f;
    scale = 1;
    // TODO(EffectManager): the rocket's 30 turning frames, its trail layers and their orders.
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
    t += 0.02f;
    if (t > time) Arrive();
}

void RocketProp::Arrive() {
    if (GameRoot* root = GameRoot::Instance()) root->CameraShake();
    BaseBall* ball = Target();
    if (!ball) {
        baseBall = nullptr;
        return;
    }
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
    Forget();
    SkillObject::Release();
    ObjectPool<RocketProp>::Release(this);
}
