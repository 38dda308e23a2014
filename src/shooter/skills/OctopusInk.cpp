/*
 * Keeps an ink blot in place until its target frame, then returns it to the pool.
 */
#include "shooter/skills/OctopusInk.h"

#include "core/ObjectPool.h"
#include "level/GameController.h"

void OctopusInk::OnInit() {
    SetAssetAddress("Scene/SkillObject/OctopusInk");
}

void OctopusInk::InitData() {
    m_LogicPosition = m_LastPosition = args.Get<plat::Vector3>(0);
    SetLocalPosition(m_LogicPosition);
    startFrame = GameController::g_CurLogicFrame;
    targetFrame = startFrame + kDurationFrames;
}

void OctopusInk::LateUpdateLogic() {
    // A blot made at frame 1000 is released in the late update of frame 1150.
    if (GameController::g_CurLogicFrame >= targetFrame) Release();
}

void OctopusInk::Release() {
    startFrame = targetFrame = 0;
    SkillObject::Release();
    ObjectPool<OctopusInk>::Release(this);
}
