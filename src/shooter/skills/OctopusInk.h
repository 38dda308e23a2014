#pragma once
// An octopus's ink blot: shown at its position for 3 s (150 logic frames), then released. It does
// nothing to play.
#include "shooter/skills/SkillObject.h"

class OctopusInk final : public SkillObject {
public:
    static constexpr int kDurationFrames = 150;

    void UpdateLogic() override {}
    void LateUpdateLogic() override;
    void Release() override;

    int duration = 3;  // seconds
    int startFrame = 0;
    int targetFrame = 0;

protected:
    void OnInit() override;
    void InitData() override;
};
