/*
 * Moves a boomerang on a widening spiral about a fixed centre. InitData derives the centre from
 * the start point and angle, UpdateLogic turns and widens the spiral until targetAngle, and
 * Release restores the radius that the next InitData relies on.
 */
#include "shooter/skills/BoomerangFly.h"

#include <cmath>

#include "core/ObjectPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void BoomerangFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/BoomerangFly");
}

void BoomerangFly::Awake() {
    if (plat::Transform* t = transform.Get()) modelTrans = MakeTransformHandle(t->Find("Boomerang"));
}

void BoomerangFly::InitData() {
    startPosition = args.Get<plat::Vector2>(0);
    angle = args.Get<float>(1);
    targetAngle = angle - 200;
    // The centre lies opposite the start angle, so the first Place lands on the start point: start
    // (0, 0) with angle 90 gives centre (0, -120). This holds only while lengPos is still
    // kStartRadius.
    const float back = (angle - 180) * plat::Mathf::Deg2Rad;
    flyPosition = {startPosition.x + std::cos(back) * lengPos, startPosition.y + std::sin(back) * lengPos};
    Place();
    m_LastPosition = m_LogicPosition;
    SetLocalPosition(m_LogicPosition);
}

void BoomerangFly::Place() {
    const float r = angle * plat::Mathf::Deg2Rad;
    m_LogicPosition = {flyPosition.x + std::cos(r) * lengPos, flyPosition.y + std::sin(r) * lengPos, 0};
}

void BoomerangFly::UpdateLogic() {
    ShowModel(true);
    // 200 degrees at 1.1 per step takes 182 steps, by which time the radius is 120 + 182 * 4.5 =
    // 939.
    if (angle <= targetAngle) {
        Release();
        return;
    }
    angle -= 1.1f;
    lengPos += 4.5f;
    Place();
}

void BoomerangFly::ShowModel(bool on) {
    if (plat::Transform* m = modelTrans.Get())
        if (m->gameObject()->activeSelf() != on) m->gameObject()->SetActive(on);
}

void BoomerangFly::Release() {
    ShowModel(false);
    angle = 0;
    lengPos = kStartRadius;
    SkillObject::Release();
    ObjectPool<BoomerangFly>::Release(this);
}
