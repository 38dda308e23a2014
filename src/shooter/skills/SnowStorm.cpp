/*
 * InitData fixes two frame numbers, and LateUpdateLogic compares the current frame with them,
 * testing the end before the snow.
 */
#include "shooter/skills/SnowStorm.h"

#include "core/ObjectPool.h"
#include "core/Pools.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"

void SnowStorm::OnInit() {
    SetAssetAddress("Scene/SkillObject/SnowStorm");
}

void SnowStorm::InitData() {
    m_LogicPosition = m_LastPosition = args.Get<plat::Vector3>(0);
    SetLocalPosition(m_LogicPosition);
    snowBallCount = args.Get<int>(1);
    const int now = GameController::g_CurLogicFrame;
    // At 50 logic frames a second, a storm made on frame 1000 acts on 1050 and ends on 1300.
    targetFrame = now + duration * 50;
    isAction = false;
    actionFrame = now + 50;
}

void SnowStorm::LateUpdateLogic() {
    const int now = GameController::g_CurLogicFrame;
    if (now >= targetFrame) {
        Release();
        return;
    }
    if (isAction || now < actionFrame) return;
    // Set before the checks below, so a storm that finds nothing to cover does not try again each
    // frame.
    isAction = true;
    if (!playerData || !playerData->m_BallElement || snowBallCount < 1) return;
    PooledList<BaseBall*> list =
        playerData->m_BallElement->RandomGet(snowBallCount, FilterBallType::NormalNoPropOrObstacle);
    for (BaseBall* b : *list) b->SetExtraObstacle(ExtraObstacleType::Snow, false, 0);
    Release2Pool(list);
}

void SnowStorm::Release() {
    SkillObject::Release();
    ObjectPool<SnowStorm>::Release(this);
}
