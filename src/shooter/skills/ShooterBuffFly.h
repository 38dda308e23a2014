#pragma once
// A flight from a chain ball to the shooter that puts a buff on it there: the bees of a
// honeycomb hit directly (they stay 3 s after landing). The reverse ball's flame is ReverseSkill.
#include "shooter/skills/SkillObject.h"

class ShooterBuffFly final : public SkillObject {
public:
    static constexpr int kFlightFrames = 40;    // 0.8 s to the shooter
    static constexpr int kBeeStayFrames = 150;  // the bees stay 3 s
    static constexpr int kBeeBuff = 10023;
    static constexpr int kReverseBuff = 10025;

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    plat::Vector3 startPosition{};
    int startFrame = 0;
    int landFrame = 0;  // 0 while flying

protected:
    void OnInit() override;
    void InitData() override;

private:
    plat::Vector3 ShooterPosition() const;
};
