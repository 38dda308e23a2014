#pragma once
// A ball of yarn wrapped around another chain ball, whose description it carries. It unwraps
// after 5 s (shaking for the last 2 s) or as soon as any clear reaches it: the wrapped ball, with
// its colour, cover and parameters, takes its place again. Only the level-end sweep counts it.
#include "level/balls/kinds/KindBall.h"

class WoolBall final : public KindBall<WoolBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/WoolBall.prefab";
    static constexpr const char* kName = "WoolBall";
    static constexpr bool kGreys = false;
    static constexpr int kWrapFrames = 250;
    static constexpr int kShakeFrames = 100;

    void UpdateLogic() override;
    void RefreshSkin() override { DrawColour(false); }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    void DrawBall() override { RefreshSkin(); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void ResetKind();
    // Restarts the 5 s countdown (the cat picked a ball that is already wrapped).
    void UpdateVariantExtraParams();
    // Unwraps at once: the wrapped ball takes this ball's place.
    void ClearWoolBall();

    int deidTargetFrame = 0;
    int AnimatorFrame = 0;
    bool isClear = false;
    bool isShaking = false;  // stands in for the shake animator being on
};
