#include "shooter/skills/GunBulletFly.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/ClearElement.h"
#include "level/elements/TargetPicker.h"
#include "shooter/skills/FlightArc.h"

void GunBulletFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/GunBulletFly");
}

void GunBulletFly::InitData() {
    startPosition = args.Get<plat::Vector3>(0);
    endPosition = args.Get<plat::Vector3>(1);
    baseBall = args.Get<BaseBall*>(2);
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
    ps[0] = {startPosition.x, startPosition.y};
    ps[1] = {endPosition.x, endPosition.y};
    t = 0;
}

void GunBulletFly::UpdateLogic() {
    if (t <= time) {
        const plat::Vector2 p = FlightArc::GetBesierPoint(ps, 2, t / time);
        m_LogicPosition.x = p.x;
        m_LogicPosition.y = p.y;
        t += 0.02f;
        return;
    }
    BaseBall* ball = baseBall;
    baseBall = nullptr;
    if (ball && !ball->m_IsKilled) {
        const bool riding = ball->StateEquals("going") || ball->Style() == BallStyle::CycloneNinjaDog;
        TargetPicker::Unreserve(ball);
        if (riding && !ball->MoveStateEquals("generate") && playerData && playerData->m_ClearElement) {
            EffectManager::Instance().Play(10362, ball->m_LogicPosition);
            playerData->m_ClearElement->SingleClear(ball, ClearType::Normal, ClearAudioType::Sprite);
        }
    }
    Release();
}

void GunBulletFly::Release() {
    baseBall = nullptr;
    SkillObject::Release();
    ObjectPool<GunBulletFly>::Release(this);
}
