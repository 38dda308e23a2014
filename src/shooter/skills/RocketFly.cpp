/*
 * Runs a delayed straight flight off frame numbers: InitData fixes the show and end frames,
 * UpdateLogic compares them with the current logic frame and moves, and isFly tells others when
 * the rocket can hit.
 */
#include "shooter/skills/RocketFly.h"

#include "core/ObjectPool.h"
#include "level/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void RocketFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/RocketFly");
}

void RocketFly::Awake() {
    if (plat::Transform* t = transform.Get()) modelTrans = MakeTransformHandle(t->Find("Rocket"));
}

void RocketFly::InitData() {
    startPosition = args.Get<plat::Vector2>(0);
    direction = args.Get<plat::Vector3>(1);
    modelZ = args.Get<float>(2);
    const int now = GameController::g_CurLogicFrame;
    // Launched at frame 100, the rocket shows at 112 and ends at 155, after 43 moves in frames 112
    // to 154.
    dieFrame = now + kDieFrames;
    delayFrame = now + kDelayFrames;
    isFly = false;
    ShowModel(false);
    m_LogicPosition = m_LastPosition = {startPosition.x, startPosition.y, 0};
    SetLocalPosition(m_LogicPosition);
    if (plat::Transform* m = modelTrans.Get()) m->SetLocalEulerAngles({0, 0, modelZ});
}

void RocketFly::UpdateLogic() {
    if (!isFly) {
        if (GameController::g_CurLogicFrame < delayFrame) return;
        ShowModel(true);
        isFly = true;
    }
    if (GameController::g_CurLogicFrame >= dieFrame) {
        Release();
        return;
    }
    // direction is used as given, so a vector longer than 1 covers more than kStep per frame.
    m_LogicPosition.x += direction.x * kStep;
    m_LogicPosition.y += direction.y * kStep;
}

void RocketFly::ShowModel(bool on) {
    if (plat::Transform* m = modelTrans.Get()) m->gameObject()->SetActive(on);
}

void RocketFly::Release() {
    isFly = false;
    modelZ = 0;
    ShowModel(false);
    SkillObject::Release();
    ObjectPool<RocketFly>::Release(this);
}
