#pragma once
// An ink blot a boss splashes over the scene: shown at its place and scale for 5 s (250 logic
// frames), then released. It does nothing to play.
#include "shooter/skills/SkillObject.h"

class Ink final : public SkillObject {
public:
    static constexpr int kDurationFrames = 250;

    void UpdateLogic() override {}
    void LateUpdateLogic() override;
    void Release() override;

    float progress = 0;
    int range = 0;
    int duration = 5;  // seconds
    int startFrame = 0;
    int targetFrame = 0;

protected:
    void OnInit() override;
    void InitData() override;
};
