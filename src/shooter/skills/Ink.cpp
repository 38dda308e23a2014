/*
 * Places and scales a blot from its two arguments, then does nothing but compare the logic frame
 * with a stored end frame until it is time to go back to the pool.
 */
#include "shooter/skills/Ink.h"

#include "core/ObjectPool.h"
#include "level/GameController.h"

void Ink::OnInit() {
    SetAssetAddress("Scene/SkillObject/Ink");
}

void Ink::InitData() {
    const plat::Vector2 at = args.Get<plat::Vector2>(0);
    const float scale = args.Get<float>(1);
    m_LogicPosition = m_LastPosition = plat::Vector3{at.x, at.y, 0};
    SetLocalPosition(m_LogicPosition);
    SetLocalScale(plat::Vector3{scale, scale, scale});
    startFrame = GameController::g_CurLogicFrame;
    targetFrame = startFrame + kDurationFrames;
}

void Ink::LateUpdateLogic() {
    // A blot made at frame 1000 is released at 1250.
    if (GameController::g_CurLogicFrame >= targetFrame) Release();
}

void Ink::Release() {
    startFrame = targetFrame = 0;
    SkillObject::Release();
    ObjectPool<Ink>::Release(this);
}
