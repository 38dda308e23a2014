#pragma once
// A lightning ball's bolt, waiting its moment: after its delay in logic frames it strikes the
// best target ball. While it waits the level's result waits too (the ball element's flash
// count); a bolt ended with its level gives the count back without striking.
#include "shooter/skills/SkillObject.h"

class LightningBolt final : public SkillObject {
public:
    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    int fireFrame = 0;
    bool pending = false;

protected:
    void OnInit() override;
    void InitData() override;
};
