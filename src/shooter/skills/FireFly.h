#pragma once
// A fire of the fire boss: it flies to the shooter, the first fire puts the level's fire buff on
// it, and every fire then takes its own place on a circle around the shooter and turns with it
// while the shooter's aim is reversed. When no reverse buff is left the fire dies, and 50 logic
// frames later tells the boss that it may open its fires again.
#include "core/TypeEventSystem.h"
#include "shooter/skills/SkillObject.h"

namespace EventType {
struct BuffChanged;
}

class FireFly final : public SkillObject {
public:
    static constexpr int kFireBuff = 10024;
    static constexpr float kRadius = 150;
    static constexpr int kReopenFrames = 50;
    static constexpr int kDieEffect = 10125;

    // The angle between two neighbouring fires of `maxFire` (integer degrees); 0 without fires.
    static int Spacing(int maxFire) { return maxFire > 0 ? 360 / maxFire : 0; }
    // The fraction of the remaining distance flown in step `k`.
    static float Step(int k);

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    bool IsDying() const { return isEffDie; }
    int Index() const { return index; }
    int TargetCount() const { return targetCount; }

protected:
    void OnInit() override;
    void InitData() override;

private:
    void BuffDie(const EventType::BuffChanged& e);
    void Die();
    bool ShooterReversed() const;
    plat::Vector3 ShooterPosition() const;

    plat::Vector3 startPosition{};
    int tweenCount = 0;
    int targetCount = 0;
    bool isFire = false;
    int index = 0;
    int fireFly = 0;
    int maxFire = 0;
    bool isEffDie = false;
    // Logic frame at which the boss is told it may reopen; 0 while the fire lives.
    int reopenFrame = 0;
    TypeEventUnregister<EventType::BuffChanged> m_BuffChanged;
};
