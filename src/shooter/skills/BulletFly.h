#pragma once
// A gun's bullet: flies straight from its first argument to its second in 0.1 s, then hits.
// The kinds differ in what the hit does and in the pool they go back to.
#include "shooter/skills/SkillObject.h"

class BulletFly : public SkillObject {
public:
    void UpdateLogic() final;
    void LateUpdateLogic() override {}

    plat::Vector3 startPosition{};
    plat::Vector3 endPosition{};
    float time = 0.1f;
    float t = 0;
    plat::Vector2 ps[2]{};

protected:
    void OnInit() override;
    void InitData() override;
    // The bullet has arrived; the kind acts and releases itself.
    virtual void Hit() = 0;
};
