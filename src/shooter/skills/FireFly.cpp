/*
 * Runs a fire through phases that UpdateLogic picks from its flags and counters: counting down
 * after death, flying in, one frame for the buff, then closing on the circle and sitting there.
 * Both flights cover a growing fraction of the distance left, measured afresh each step, so a
 * moving shooter is still followed. Death comes from the buff event or from the check on the
 * circle, and both go through Die.
 */
#include "shooter/skills/FireFly.h"

#include <algorithm>
#include <cmath>

#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/BuffElement.h"
#include "platform/engine/GameObject.h"
#include "shooter/Tower.h"
#include "ui/UtilsTween.h"

using plat::Vector3;

namespace {
// The arrival test and the step limit of the flight to the shooter.
constexpr float kArriveSqr = 200;
// Steps 0 to 1000: at 1000 the curve has reached its end and the step covers all the distance
// left.
constexpr int kMaxSteps = 1001;
// A fire closer than this (squared) to its place on the circle sits on it.
constexpr float kPlaceSqr = 100;
}  // namespace

// Step 0 gives 0, so a flight stands still in its first step; step 100 puts 0.1 into the curve and
// gives 1 - 0.9^3 = 0.271.
float FireFly::Step(int k) {
    return std::clamp(UtilsTween::CubicEaseOut(static_cast<float>(k) * 0.02f * 0.05f, 0, 1, 1), 0.0f, 1.0f);
}

void FireFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/FireFly");
}

Vector3 FireFly::ShooterPosition() const {
    const Tower* tower = playerData ? playerData->MyTower() : nullptr;
    return tower ? tower->m_LogicPosition : startPosition;
}

bool FireFly::ShooterReversed() const {
    return playerData && playerData->m_BuffElement && playerData->m_BuffElement->HasBuff(BuffType::Reverse);
}

void FireFly::InitData() {
    m_BuffChanged = TypeEventSystem::Register<EventType::BuffChanged>(this, &FireFly::BuffDie);
    isFire = true;
    isEffDie = false;
    tweenCount = targetCount = fireFly = 0;
    reopenFrame = 0;
    startPosition = args.size() > 0 ? args.Get<Vector3>(0) : Vector3{};
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
    if (Tower* tower = playerData ? playerData->MyTower() : nullptr)
        tower->fireBuff = args.size() > 1 ? args.Get<int>(1) : 0;
    index = args.size() > 2 ? args.Get<int>(2) : 0;
    maxFire = args.size() > 3 ? args.Get<int>(3) : 0;
    // How many steps the flight will take, as it will fly them.
    const Vector3 to = ShooterPosition();
    Vector3 p = startPosition;
    // Counted against the shooter's present position; UpdateLogic reads it again each step, but
    // the count stays as set here.
    while ((to - p).SqrMagnitude() > kArriveSqr && targetCount < kMaxSteps) {
        p = p + (to - p) * Step(targetCount);
        ++targetCount;
    }
}

void FireFly::UpdateLogic() {
    if (isEffDie) {
        // Dead: only the boss's reopening is still due.
        if (reopenFrame != 0 && GameController::g_CurLogicFrame >= reopenFrame) {
            reopenFrame = 0;
            TypeEventSystem::Send(EventType::ForgetFire{true, false, 0});
            Release();
        }
        return;
    }
    // Inclusive, so targetCount + 1 steps are flown: a count of 0 still spends one frame here
    // without moving.
    if (tweenCount <= targetCount) {
        const Vector3 to = ShooterPosition();
        m_LogicPosition = m_LogicPosition + (to - m_LogicPosition) * Step(tweenCount);
        ++tweenCount;
        return;
    }
    if (isFire) {
        isFire = false;
        fireFly = 0;
        // The group shares one buff, so only fire 0 adds it; the others just let this frame pass.
        if (index == 0) {
            SoundManager::PlayAudioEffect("Boss7Impact");
            if (playerData && playerData->m_BuffElement) playerData->m_BuffElement->AddBuff(kFireBuff);
        }
        return;
    }
    const Tower* tower = playerData ? playerData->MyTower() : nullptr;
    // With fireAngle at -270 and 4 fires, fire 0 sits straight above the shooter and fire 1 at
    // -360 degrees, to its right.
    const float angle = (tower ? tower->fireAngle : -270.0f) - static_cast<float>(index * Spacing(maxFire));
    const float rad = angle * 0.017453292f;
    const Vector3 c = ShooterPosition();
    const Vector3 place{c.x + std::cos(rad) * kRadius, c.y + std::sin(rad) * kRadius, 0};
    const float dx = place.x - m_LogicPosition.x, dy = place.y - m_LogicPosition.y;
    if (dx * dx + dy * dy + m_LogicPosition.z * m_LogicPosition.z > kPlaceSqr) {
        const float f = Step(fireFly);
        m_LogicPosition = {m_LogicPosition.x + dx * f, m_LogicPosition.y + dy * f,
                           m_LogicPosition.z * (1 - f)};
        // Not reset once the fire sits, so if its place later jumps away it follows with the
        // larger fraction already reached.
        ++fireFly;
        return;
    }
    m_LogicPosition = place;
    // Catches a fire that arrives with no reverse buff present, when no change event may come to
    // end it.
    if (!ShooterReversed()) Die();
}

void FireFly::BuffDie(const EventType::BuffChanged& e) {
    if (e.type == BuffType::Reverse && !ShooterReversed() && !isEffDie) Die();
}

void FireFly::Die() {
    isEffDie = true;
    EffectManager::Instance().Play(kDieEffect, m_LogicPosition);
    // Unsubscribed here so that buff changes during the countdown no longer reach a dead fire.
    m_BuffChanged.Dispose();
    // Hidden at once; it stays listed only to count the frames to the boss's reopening, so a game
    // over before then releases it without the event.
    if (plat::GameObject* go = GetGameObjectRaw()) go->SetActive(false);
    awaitDide = true;
    reopenFrame = GameController::g_CurLogicFrame + kReopenFrames;
}

void FireFly::Release() {
    // A fire released alive is still subscribed, and a pooled one must not hear buff changes.
    m_BuffChanged.Dispose();
    isEffDie = false;
    reopenFrame = 0;
    SkillObject::Release();
    ObjectPool<FireFly>::Release(this);
}
