/*
 * Keeps a flame on a circle around the shooter. Each tick UpdateLogic works out a goal on the
 * circle, eases towards it while far away and sits on it once close. Fading starts either from the
 * buff event or from the check made on the circle, and both set the same flag and end frame.
 */
#include "shooter/skills/ReverseFly.h"

#include <cmath>

#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/BuffElement.h"
#include "shooter/Tower.h"
#include "shooter/skills/FireFly.h"

using plat::Vector3;

namespace {
constexpr float kPlaceSqr = 100;
}  // namespace

void ReverseFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/FireFly");
}

// The factor turns degrees into radians; without a shooter the circle is centred on the origin.
float ReverseFly::Circular_X(float angle) const {
    const Tower* tower = playerData ? playerData->MyTower() : nullptr;
    return (tower ? tower->m_LogicPosition.x : 0) + std::cos(angle * 0.017453292f) * kRadius;
}

float ReverseFly::Circular_Y(float angle) const {
    const Tower* tower = playerData ? playerData->MyTower() : nullptr;
    return (tower ? tower->m_LogicPosition.y : 0) + std::sin(angle * 0.017453292f) * kRadius;
}

bool ReverseFly::Reversed() const {
    const BuffElement* buffs = playerData ? playerData->m_BuffElement.get() : nullptr;
    return buffs && (buffs->HasBuff(BuffType::Reverse) || buffs->HasBuff(BuffType::fireBuff));
}

void ReverseFly::InitData() {
    m_BuffChanged = TypeEventSystem::Register<EventType::BuffChanged>(this, &ReverseFly::BuffDie);
    isEffDie = false;
    angleIndex = 0;
    fireFly = 0;
    dieFrame = 0;
    startPosition = args.size() > 0 ? args.Get<Vector3>(0) : Vector3{};
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
    if (Tower* tower = playerData ? playerData->MyTower() : nullptr)
        tower->fireBuff = args.size() > 1 ? args.Get<int>(1) : 0;
    index = args.size() > 2 ? args.Get<int>(2) : 0;
    maxFire = args.size() > 3 ? args.Get<int>(3) : 0;
    // Only the first flame plays the sound, so a pair is heard once.
    if (index == 0) SoundManager::PlayAudioEffect("Boss7Impact");
}

void ReverseFly::UpdateLogic() {
    if (isEffDie) {
        // A fading flame leaves the shooter's angle and turns one degree a tick on its own, about
        // 2.6 units at radius 150, which stays inside the 10 units allowed below.
        angleIndex -= 1;
        if (angleIndex <= -360) angleIndex += 360;
    } else {
        const Tower* tower = playerData ? playerData->MyTower() : nullptr;
        angleIndex =
            (tower ? tower->fireAngle : -270.0f) - static_cast<float>(index * FireFly::Spacing(maxFire));
    }
    const Vector3 goal{Circular_X(angleIndex), Circular_Y(angleIndex), 0};
    if ((goal - m_LogicPosition).SqrMagnitude() > kPlaceSqr) {
        const float f = FireFly::Step(fireFly);
        m_LogicPosition = m_LogicPosition + (goal - m_LogicPosition) * f;
        ++fireFly;
        // A flame still on its way skips the release check, so it reaches the circle before it can
        // go, even if fading has begun.
        return;
    }
    m_LogicPosition = goal;
    // Catches what BuffDie ignores, such as a fire buff ending last, since that handler reacts to
    // the reverse type alone.
    if (!isEffDie && !Reversed()) StartFading();
    if (isEffDie && GameController::g_CurLogicFrame > dieFrame) Release();
}

void ReverseFly::BuffDie(const EventType::BuffChanged& e) {
    if (e.type == BuffType::Reverse && !Reversed() && !isEffDie) StartFading();
}

void ReverseFly::StartFading() {
    isEffDie = true;
    dieFrame = GameController::g_CurLogicFrame + kFadeFrames;
}

void ReverseFly::Release() {
    // The subscription ends here, or a pooled flame would still receive buff events.
    m_BuffChanged.Dispose();
    isEffDie = false;
    SkillObject::Release();
    ObjectPool<ReverseFly>::Release(this);
}
