/*
 * Waits until its fire frame, strikes through FlashBall and returns to the pool, giving back its
 * share of the flash count on the way.
 */
#include "shooter/skills/LightningBolt.h"

#include "core/ObjectPool.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/kinds/FlashBall.h"
#include "level/elements/BallElement.h"

void LightningBolt::OnInit() {
    SetAssetAddress("Scene/SkillObject/LightningBolt");
}

void LightningBolt::InitData() {
    fireFrame = GameController::g_CurLogicFrame + args.Get<int>(0);
    pending = true;
}

void LightningBolt::UpdateLogic() {
    if (GameController::g_CurLogicFrame < fireFrame) return;
    FlashBall::Bolt(playerData);
    Release();
}

void LightningBolt::Release() {
    // The pending flag lets one bolt lower the count only once, and the count never drops below
    // zero.
    if (pending && playerData && playerData->m_BallElement->flashCount > 0)
        --playerData->m_BallElement->flashCount;
    pending = false;
    SkillObject::Release();
    ObjectPool<LightningBolt>::Release(this);
}
