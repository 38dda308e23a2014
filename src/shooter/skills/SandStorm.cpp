/*
 * Waits, changes nearby balls until its count runs out and lasts to its end frame, all by
 * comparing stored frame numbers in LateUpdateLogic.
 */
#include "shooter/skills/SandStorm.h"

#include <cmath>

#include "core/ObjectPool.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"

void SandStorm::OnInit() {
    SetAssetAddress("Scene/SkillObject/SandStorm");
}

void SandStorm::InitData() {
    m_LogicPosition = m_LastPosition = args.Get<plat::Vector3>(0);
    SetLocalPosition(m_LogicPosition);
    range = args.Get<int>(1);
    progress = args.Get<float>(2);
    startFrame = GameController::g_CurLogicFrame;
    targetFrame = startFrame + duration * 50;
    isAction = false;
    // Started at frame 1000, the storm may change balls from 1100 on and ends at 1700.
    actionFrame = startFrame + 100;
    changeCount = 3;
}

void SandStorm::LateUpdateLogic() {
    const int now = GameController::g_CurLogicFrame;
    if (now >= targetFrame) {
        Release();
        return;
    }
    if (isAction || now < actionFrame || !playerData || !playerData->m_BallElement) return;
    playerData->m_BallElement->AccessAllBalls([this](BaseBall* b, int) {
        // False passes on to the next ball and true ends the walk; a frame without a match leaves
        // changeCount alone, and the next frame tries again.
        if (std::fabs(b->progress - progress) > 82 || !b->IsNormal(false)) return false;
        b->SetStyle(BallStyle::Sand, BallStyle::Sand);
        --changeCount;
        return true;
    });
    if (changeCount < 1) isAction = true;
}

void SandStorm::Release() {
    SkillObject::Release();
    ObjectPool<SandStorm>::Release(this);
}
