/*
 * Moves a lava ball from a boss to a target fixed at launch. InitData stores the target and the
 * frame at which movement starts, Draw runs the growth meanwhile, and UpdateLogic then covers a
 * rising share of the remaining way each tick. LateUpdateLogic checks the distance after each move
 * and ends the flight.
 */
#include "shooter/skills/Lava.h"

#include <algorithm>

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/BuffElement.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "shooter/Tower.h"
#include "ui/UtilsTween.h"

// Step 0 moves nothing and step 25 takes about 0.271 of the remaining way. Past step 250 the clamp
// keeps the share at 1.
float Lava::Step(int k) {
    return std::clamp(UtilsTween::CubicEaseOut(static_cast<float>(k) * 0.02f * 0.2f, 0, 1, 1), 0.0f, 1.0f);
}

void Lava::OnInit() {
    SetAssetAddress("Scene/SkillObject/Lava");
}

void Lava::Awake() {
    effects.clear();
    std::vector<plat::ParticleSystem*> found;
    if (plat::GameObject* go = GetGameObjectRaw()) go->GetComponentsInChildren(found);
    for (plat::ParticleSystem* ps : found) effects.push_back(plat::MakeHandle(ps));
}

void Lava::InitData() {
    const plat::Vector3 start = args.Get<plat::Vector3>(0);
    buffID = args.Get<int>(1);
    m_LogicPosition = m_LastPosition = start;
    SetLocalPosition(start);
    if (const Tower* tower = playerData ? playerData->MyTower() : nullptr)
        targetPosition = tower->m_LogicPosition;
    else
        targetPosition = start;
    // Without a shooter the target equals the start, so the ball lands at its first distance
    // check.
    tweenCount = 0;
    satrtPosX = start.x;
    satrtPosY = start.y;
    delayFrame = GameController::g_CurLogicFrame + kDelayFrames;
}

void Lava::Draw() {
    plat::Transform* t = GetTransform();
    if (!t) return;
    plat::Tweens::Kill(t);
    t->SetLocalScale({0.3f, 0.3f, 0.3f});
    plat::Tween::Scale(t, 1.0f, delay);
}

void Lava::UpdateLogic() {
    if (GameController::g_CurLogicFrame < delayFrame) return;
    m_LogicPosition = m_LogicPosition + (targetPosition - m_LogicPosition) * Step(tweenCount);
    ++tweenCount;
}

void Lava::LateUpdateLogic() {
    // This check does not wait for the growing phase: a ball that starts within about 31.6 units
    // of its target lands right away.
    if ((targetPosition - m_LogicPosition).SqrMagnitude() > kLandSqr) return;
    EffectManager::Instance().Play(kLandEffect, targetPosition);
    // The buff must be added before Release, which sets buffID to 0, the value for no buff.
    if (buffID != 0 && playerData && playerData->m_BuffElement) playerData->m_BuffElement->AddBuff(buffID);
    Release();
}

void Lava::Release() {
    if (plat::Transform* t = GetTransform()) plat::Tweens::Kill(t);
    tweenCount = delayFrame = buffID = 0;
    SkillObject::Release();
    ObjectPool<Lava>::Release(this);
}
