/*
 * Flies a reverse effect to the shooter, then adds the buff and creates the circling flames.
 * InitData rehearses the flight to learn how many steps it needs, and UpdateLogic spends those
 * steps on the real one before it lands.
 */
#include "shooter/skills/ReverseSkill.h"

#include "core/ObjectPool.h"
#include "level/GameData.h"
#include "level/elements/BuffElement.h"
#include "level/elements/SkillObjectElement.h"
#include "shooter/Tower.h"
#include "shooter/skills/FireFly.h"

using plat::Vector3;

namespace {
constexpr float kArriveSqr = 200;
constexpr int kMaxSteps = 1000;
}  // namespace

void ReverseSkill::OnInit() {
    SetAssetAddress("Scene/SkillObject/FireFly");
}

Vector3 ReverseSkill::ShooterPosition() const {
    const Tower* tower = playerData ? playerData->MyTower() : nullptr;
    return tower ? tower->m_LogicPosition : startPosition;
}

void ReverseSkill::InitData() {
    isFire = true;
    tweenCount = targetCount = 0;
    startPosition = args.size() > 0 ? args.Get<Vector3>(0) : Vector3{};
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
    const Vector3 to = ShooterPosition();
    Vector3 p = startPosition;
    // The step cap ends the rehearsal even if the easing never comes within range.
    while ((to - p).SqrMagnitude() > kArriveSqr && targetCount <= kMaxSteps) {
        p = p + (to - p) * FireFly::Step(targetCount);
        ++targetCount;
    }
}

void ReverseSkill::UpdateLogic() {
    // The comparison includes equality, so a count of 3 gives four moves and the landing on the
    // fifth tick. The shooter's position is read anew each time, but the number of steps stays
    // fixed.
    if (targetCount >= tweenCount) {
        const Vector3 to = ShooterPosition();
        m_LogicPosition = m_LogicPosition + (to - m_LogicPosition) * FireFly::Step(tweenCount);
        ++tweenCount;
        return;
    }
    if (!isFire) return;
    isFire = false;
    BuffElement* buffs = playerData ? playerData->m_BuffElement.get() : nullptr;
    // Must be read before AddBuff, or the buff added here would itself count as present and no
    // flames would be made.
    const bool already = buffs && (buffs->HasBuff(BuffType::Reverse) || buffs->HasBuff(BuffType::fireBuff));
    if (buffs) buffs->AddBuff(kReverseBuff);
    if (!already && playerData && playerData->m_SkillObjectElement)
        for (int i = 0; i < 2; ++i)
            playerData->m_SkillObjectElement->Create(SkillObjectType::ReverseFly,
                                                     SkillArgs{m_LogicPosition, kReverseBuff, i, 2});
    Release();
}

void ReverseSkill::Release() {
    SkillObject::Release();
    ObjectPool<ReverseSkill>::Release(this);
}
