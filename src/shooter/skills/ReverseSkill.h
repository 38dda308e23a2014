#pragma once
// The flame a cleared reverse ball sends to the shooter: on arrival it reverses the shooter's aim
// (buff 10025) and, unless the aim was reversed already, sends two flames circling the shooter.
#include "shooter/skills/SkillObject.h"

class ReverseSkill final : public SkillObject {
public:
    static constexpr int kReverseBuff = 10025;

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    int TargetCount() const { return targetCount; }

protected:
    void OnInit() override;
    void InitData() override;

private:
    plat::Vector3 ShooterPosition() const;

    plat::Vector3 startPosition{};
    int tweenCount = 0;
    int targetCount = 0;
    bool isFire = false;
};
