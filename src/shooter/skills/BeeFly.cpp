/*
 * Flies a bee swarm to the shooter, gives the buff once on arrival and keeps following until the
 * stay is over. InitData predicts the number of steps from the shooter's position at the start,
 * and UpdateLogic counts against that number instead of measuring the distance again. A shooter
 * that moves meanwhile changes the path but not the arrival step. Both use Step, so prediction and
 * flight ease alike.
 */
#include "shooter/skills/BeeFly.h"

#include <algorithm>
#include <cmath>

#include "core/ObjectPool.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/BuffElement.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shooter/Tower.h"
#include "ui/UtilsTween.h"

using plat::Vector3;

// The fraction grows with k: step 0 does not move, and step 10 has time 0.01, where a cubic
// ease-out gives 1 - 0.99^3, about 0.03 of the remaining distance.
float BeeFly::Step(int k) {
    return std::clamp(UtilsTween::CubicEaseOut(static_cast<float>(k) * 0.02f * 0.05f, 0, 1, 1), 0.0f, 1.0f);
}

int BeeFly::PredictSteps(Vector3 from, Vector3 to) {
    int count = 0;
    Vector3 p = from;
    // The step cap ends the loop even when the distance never gets small enough.
    while ((to - p).SqrMagnitude() > kArriveSqr && count < kMaxSteps) {
        p = p + (to - p) * Step(count);
        ++count;
    }
    return count;
}

float BeeFly::FacingAngle(Vector3 from, Vector3 to) {
    const Vector3 d = to - from;
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (len < 1e-15f) return 0;
    // The arc cosine gives only the size of the turn, so the sign comes from d.x: a target
    // straight to the right gives -90, one to the left 90.
    const float a = std::acos(std::clamp(d.y / len, -1.0f, 1.0f)) * plat::Mathf::Rad2Deg;
    return d.x < 0 ? a : -a;
}

void BeeFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/BeeFly");
}

void BeeFly::Awake() {
    plat::Transform* t = transform.Get();
    plat::Transform* bee = t ? t->Find("Bee") : nullptr;
    m_Rotation = MakeTransformHandle(bee);
    if (plat::Transform* fx = bee ? bee->Find("effect_bee") : nullptr)
        renderer = plat::MakeHandle(fx->gameObject()->GetComponent<plat::ParticleSystem>());
}

Vector3 BeeFly::ShooterPosition() const {
    const Tower* tower = playerData ? playerData->MyTower() : nullptr;
    // Without a shooter the swarm's own start serves as target, so startPosition must be set
    // before this is called.
    return tower ? tower->m_LogicPosition : startPosition;
}

void BeeFly::ShowSwarm(bool on) {
    if (plat::Transform* bee = m_Rotation.Get())
        if (bee->gameObject()->activeSelf() != on) bee->gameObject()->SetActive(on);
}

void BeeFly::InitData() {
    tweenCount = 0;
    dieFrame = 0;
    targetCount = 0;
    waitTime = kWaitTime;
    startPosition = args.size() > 0 ? args.Get<Vector3>(0) : Vector3{};
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
    const Vector3 to = ShooterPosition();
    angle = FacingAngle(startPosition, to);
    if (plat::Transform* bee = m_Rotation.Get()) bee->SetLocalEulerAngles({0, 0, angle});
    targetCount = PredictSteps(startPosition, to);
    // The swarm's particles live through the flight and the stay on the shooter.
    if (auto* ps = renderer.Get()) ps->startLifetime = waitTime + static_cast<float>(targetCount) * 0.02f;
}

void BeeFly::UpdateLogic() {
    ShowSwarm(true);
    const int now = GameController::g_CurLogicFrame;
    // With targetCount 40, the 42nd update is the first to pass this test.
    if (tweenCount > targetCount) {
        // Zero means not yet arrived, so the end frame is set and the buff given a single time.
        if (dieFrame == 0) {
            dieFrame = now + kStayFrames;
            if (playerData && playerData->m_BuffElement) playerData->m_BuffElement->AddBuff(kBeeBuff);
        }
        if (now >= dieFrame) {
            Release();
            return;
        }
    }
    // The swarm keeps following the shooter until it goes.
    const Vector3 to = ShooterPosition();
    m_LogicPosition = m_LogicPosition + (to - m_LogicPosition) * Step(tweenCount);
    ++tweenCount;
}

void BeeFly::Release() {
    dieFrame = 0;
    // The pooled object goes back hidden; the next flight's first logic update shows it again.
    ShowSwarm(false);
    SkillObject::Release();
    ObjectPool<BeeFly>::Release(this);
}
