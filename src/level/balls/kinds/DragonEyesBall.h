#pragma once
// The dragon: asleep in its chain, woken for 600 logic frames by a run of its own colour beside
// it (or any clear reaching it); a second such hit while it is awake removes it. It falls asleep
// again by itself.
#include "level/balls/kinds/KindBall.h"

class DragonEyesBall final : public KindBall<DragonEyesBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/DragonEyesBall.prefab";
    static constexpr const char* kName = "DragonEyesBall";
    static constexpr int kAwakeFrames = 600;

    void UpdateLogic() override;
    int SurplusClear() const override {
        surplusClear = isOpen ? 1 : 2;
        return surplusClear;
    }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    // TODO(SkeletonAnimation): the colour skin, "sleep"/"awake" and their idles, the sleep effect.
    void DrawBall() override { DrawColour(true); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void ResetKind();

    bool isOpen = false;  // awake
    int targetFrame = 0;  // the logic frame it falls asleep at
};
