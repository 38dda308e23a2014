/*
 * Runs a bottle's wait and flight on a logic countdown while UpdateRender draws the arc
 * separately. InitData derives delay and flyTime, SetShip then names the ship, and UpdateLogic
 * begins the arc, counts flyTime down and reports KnifeFlyEnd before releasing. The landing
 * depends on flyTime and not on the arc, so the drawing cannot hold it up once the flight has
 * begun.
 */
#include "shooter/skills/DriftBottleFly.h"

#include <algorithm>
#include <cmath>

#include "core/ObjectPool.h"
#include "fx/SimpleFlyStarAnimation.h"
#include "level/scene/SceneDriftShip.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "ui/SmallComponents.h"

void DriftBottleFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/DriftBottleFly");
    m_IsTween = true;  // drawn by its own flight, not interpolated from logic positions
}

void DriftBottleFly::Awake() {
    plat::GameObject* fly = GetGameObject("FlyXinXin");
    if (!fly) return;
    m_FlyAnimation = fly->GetComponent<SimpleFlyStarAnimation>();
    if (!m_FlyAnimation) m_FlyAnimation = fly->AddComponent<SimpleFlyStarAnimation>();
}

void DriftBottleFly::InitData() {
    startPosition = args.Get<plat::Vector3>(0);
    targetPosition = args.Get<plat::Vector3>(1);
    targetPosition.y -= kTargetDrop;
    ballStyle = args.Get<BallStyle>(2);
    ballIndex = args.Get<int>(3);
    // Place 3 in the batch waits 3 * 0.1 + 0.35 = 0.65 s.
    delay = static_cast<float>(args.Get<int>(4)) * 0.1f + 0.35f;
    kneePoint = args.Get<plat::Vector2>(5);
    // SetShip has to come after this reset, or the landing is counted nowhere.
    ship = nullptr;
    shipId = 0;
    isFlyStart = false;
    if (plat::GameObject* root = IsLoaded() ? GetGameObject() : nullptr)
        if (auto* anim = root->GetComponent<plat::Animator>(); anim && anim->HasState("KnifeFly_In")) {
            anim->Play("KnifeFly_In", 0, 0);
            anim->Evaluate(0);
        }
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
    const float dx = targetPosition.x - startPosition.x, dy = targetPosition.y - startPosition.y;
    // Measured to the lowered landing point: 900 units take 0.9 s, 300 are raised to 0.6 s and
    // 2000 are held to 1.2 s.
    flyTime = std::clamp(std::sqrt(dx * dx + dy * dy) / 1000, 0.6f, 1.2f);
    // Gives the arc the same duration as the logic countdown.
    if (m_FlyAnimation) m_FlyAnimation->time = flyTime;
    if (plat::GameObject* shadow = IsLoaded() ? GetGameObject("ball/ball_shadow") : nullptr)
        if (auto* s = shadow->GetComponent<MyShadow>()) s->SetHigh(flyTime);
}

void DriftBottleFly::SetShip(SceneDriftShip* ship_, int shipId_) {
    ship = ship_;
    shipId = shipId_;
}

void DriftBottleFly::UpdateLogic() {
    if (!isFlyStart) {
        if (delay > 0) {
            delay -= 0.02f;
            return;
        }
        // flyTime is not touched until the object has loaded, so a late load delays the launch and
        // does not shorten the flight.
        if (!IsLoaded()) return;
        SetLocalPosition(startPosition);
        if (plat::Transform* t = GetTransform(); t && m_FlyAnimation)
            m_Arc = SimpleFlyStarAnimation::BeginArc(t, kneePoint, targetPosition, 1);
        isFlyStart = true;
    }
    if (flyTime <= 0) {
        // A ship released (or set up again) since the launch counts nothing.
        if (ship && shipId != 0 && ship->FlightOwnerId() == shipId) ship->KnifeFlyEnd();
        Release();
        return;
    }
    if (plat::GameObject* shadow = GetGameObject("ball/ball_shadow"))
        if (auto* s = shadow->GetComponent<MyShadow>()) s->SetHigh(flyTime);
    flyTime -= 0.02f;
}

void DriftBottleFly::UpdateRender() {
    if (!m_Arc.active) return;
    plat::Transform* t = IsLoaded() ? GetTransform() : nullptr;
    if (!t || !m_FlyAnimation) {
        m_Arc.active = false;
        return;
    }
    m_FlyAnimation->StepArc(t, m_Arc);
}

void DriftBottleFly::Release() {
    m_Arc.active = false;
    if (plat::GameObject* go = IsLoaded() ? GetGameObject() : nullptr) plat::Routines::StopAll(go);
    if (plat::GameObject* ball = IsLoaded() ? GetGameObject("ball") : nullptr) {
        // The child goes back to rest, so a reused bottle does not start with an offset or scale
        // left from its last flight.
        ball->transform()->SetLocalPosition({0, 0, 0});
        ball->transform()->SetLocalScale({1, 1, 1});
    }
    ship = nullptr;
    shipId = 0;
    SkillObject::Release();
    ObjectPool<DriftBottleFly>::Release(this);
}
