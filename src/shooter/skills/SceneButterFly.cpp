#include "shooter/skills/SceneButterFly.h"

#include <any>

#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "level/balls/BaseBall.h"

void SceneButterFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/SceneButterFly");
}

void SceneButterFly::InitData() {
    startPosition = args.Get<plat::Vector3>(0);
    targetBall = args.Get<BaseBall*>(1);
    targetNum = args.Get<int>(2);
    angle = args.Get<float>(3);
    t = 0;
    isLeave = !targetBall || targetNum > 1;
    if (isLeave && targetBall) {
        targetBall->isButterflySelect = false;
        targetBall = nullptr;
    }
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
}

void SceneButterFly::UpdateLogic() {
    // TODO(SceneButterFly): the flight's curved path, heading and wing animation; a straight
    // line stands in for them.
    t += 0.02f;
    if (isLeave) {
        m_LogicPosition.y += 30;
        if (t >= kLeaveTime) {
            TypeEventSystem::Send(EventType::ButterflyValueChange{});
            Release();
        }
        return;
    }
    if (!targetBall || targetBall->m_IsKilled || !targetBall->StateEquals("going") ||
        targetBall->IsHasExtraObstacle()) {
        // Its ball went away under it: the butterfly leaves instead.
        if (targetBall) targetBall->isButterflySelect = false;
        targetBall = nullptr;
        isLeave = true;
        t = 0;
        return;
    }
    const plat::Vector3 end = targetBall->FixPosition();
    const float r = t >= kFlyTime ? 1.0f : t / kFlyTime;
    m_LogicPosition = {startPosition.x + (end.x - startPosition.x) * r,
                       startPosition.y + (end.y - startPosition.y) * r, 0};
    if (t < kFlyTime) return;
    BaseBall* ball = targetBall;
    targetBall = nullptr;
    ball->isButterflySelect = false;
    ball->SetExtraObstacle(ExtraObstacleType::Butterfly, false, angle, StateArgs{std::any(targetNum + 1)});
    Release();
}

void SceneButterFly::Release() {
    if (targetBall) targetBall->isButterflySelect = false;
    targetBall = nullptr;
    SkillObject::Release();
    ObjectPool<SceneButterFly>::Release(this);
}
