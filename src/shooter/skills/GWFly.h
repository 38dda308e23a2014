#pragma once
// The mechanical boss's missile, one kind per light colour: rises from the boss and falls on a
// marked shooter stand along a curve over 3 s. On landing it shakes the camera and, when the
// shooter stands there, adds its buff; the stand's lock mark goes either way.
#include "shooter/skills/SkillObject.h"

class TowerBase;

class GWFly final : public SkillObject {
public:
    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    int buffId = 0;
    int standIndex = -1;
    float time = 3;
    float t = 0;
    plat::Vector2 ps[3]{};

protected:
    void OnInit() override;
    void InitData() override;

private:
    TowerBase* Stand() const;
    void Unmark();
};
