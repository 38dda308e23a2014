#pragma once
// The gun a launched gun ball becomes: after 0.8 s of loading it turns to up to three chosen
// balls in turn, 0.4 s apart, and fires a bullet at each; then it reports the gun ball (a clear
// event of style 133) and vanishes at once when the level's targets count gun balls, or after
// its 0.7 s exit otherwise. The level's result waits while it works.
#include "shooter/skills/SkillObject.h"

class GunSkill final : public SkillObject {
public:
    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    // The aiming frame 1..12 for a target at `d` from the gun (the nearest 30 degrees
    // counter-clockwise from straight up, 0 shown as 12).
    static int AimIndex(plat::Vector2 d, float* angleOut = nullptr);

    plat::Vector3 startPosition{};
    int dieFrame = 0;
    float angle = 0;
    int targetCount = 3;
    int index = 1;
    bool isDide = false;

protected:
    void OnInit() override;
    void InitData() override;

private:
    void PlayState(const char* name);
    bool m_Counting = false;  // flashCount is raised by this gun
};
