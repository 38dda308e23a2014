#pragma once
// The forest boss's vine: flies 10 units a logic frame against its direction and ends at the
// first chain ball within 82 of it, turning a colour ball into a grass ball (any other ball stops
// it unchanged); it ends on its own once more than 1000 units out on x or y.
#include "shooter/skills/SkillObject.h"

class Vine final : public SkillObject {
public:
    void UpdateLogic() override;
    void LateUpdateLogic() override;
    void Release() override;

    plat::Vector3 startPos{};
    plat::Vector3 shootDir{};

protected:
    void OnInit() override;
    void InitData() override;
};
