#include "shooter/skills/ColorFly.h"

#include "core/ObjectPool.h"
#include "level/GameController.h"
#include "level/balls/BaseBall.h"

void ColorFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/ColorFly");
}

void ColorFly::InitData() {
    startPosition = args.Get<plat::Vector3>(0);
    endPosition = args.Get<plat::Vector3>(1);
    baseBall = args.Get<BaseBall*>(2);
    t = 0;
    hit = false;
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
    // TODO(EffectManager): the trail colours by the target's clear colour and the hit effect.
}

void ColorFly::UpdateLogic() {
    if (!baseBall || baseBall->m_IsKilled || !baseBall->isColorSelect || !baseBall->StateEquals("going")) {
        Release();
        return;
    }
    if (t <= time) {
        const float k = t / time;
        m_LogicPosition = {startPosition.x + (endPosition.x - startPosition.x) * k,
                           startPosition.y + (endPosition.y - startPosition.y) * k,
                           startPosition.z + (endPosition.z - startPosition.z) * k};
        t += 0.02f;
    } else {
        m_LogicPosition = baseBall->m_LogicPosition;
        if (!hit) {
            hit = true;
            baseBall->SetLight(true);
            nextFrame = GameController::g_CurLogicFrame + 25;
        }
    }
    if (!awaitDide && hit && GameController::g_CurLogicFrame >= nextFrame) awaitDide = true;
}

void ColorFly::Release() {
    baseBall = nullptr;
    owner = nullptr;
    hit = false;
    SkillObject::Release();
    ObjectPool<ColorFly>::Release(this);
}
