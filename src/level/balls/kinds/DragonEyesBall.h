#pragma once
// The dragon: asleep in its chain, woken for 600 logic frames by a run of its own colour beside
// it (or any clear reaching it); a second such hit while it is awake removes it. It falls asleep
// again by itself. Open is awake here.
#include "level/balls/kinds/KindBall.h"
#include "level/balls/kinds/TimedOpenBall.h"

class DragonEyesBall final : public KindBall<DragonEyesBall, TimedOpenBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/DragonEyesBall.prefab";
    static constexpr const char* kName = "DragonEyesBall";
    static constexpr int kAwakeFrames = 600;

    void UpdateLogic() override;
    void OnInitData() override;
    // TODO(SkeletonAnimation): the colour skin, "sleep"/"awake" and their idles, the sleep effect.
    void DrawBall() override { DrawColour(true); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
};
