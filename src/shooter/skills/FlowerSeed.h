#pragma once
// A flower seed: moves against its given direction, 10 units a frame, and puts a two-layer vine
// on the first normal ball it touches (sky balls are passed over); it ends on its first hit or
// once it leaves the 1000-unit square around the middle.
#include "shooter/skills/SkillObject.h"

class FlowerSeed final : public SkillObject {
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
