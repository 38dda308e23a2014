#pragma once
// A vine of the vine spirit: flies to its target ball and covers it with a vine (a one-layer
// vine becomes a two-layer one). It ends at once when its target leaves the chain first.
#include "shooter/skills/SkillObject.h"

class BaseBall;

class VineSpriteFly final : public SkillObject {
public:
    static constexpr int kFlightFrames = 25;  // 0.5 s

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    plat::Vector3 startPosition{};
    BaseBall* target = nullptr;
    BallStyle colour = BallStyle::None;
    int startFrame = 0;

protected:
    void OnInit() override;
    void InitData() override;
};
