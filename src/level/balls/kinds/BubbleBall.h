#pragma once
// A bubble: one shot touching it, or a colour ball settling beside it, pops it. It wobbles once
// when a fast push of its chain comes to a stop.
#include "level/balls/kinds/PoppedBall.h"

class BubbleBall final : public PoppedBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/BubbleBall.prefab";
    static constexpr float kFastStep = 15;
    static constexpr float kSlowStep = 6;
    static constexpr int kShakeFrames = 10;

    void UpdateLogic() override;
    void Release() override;
    void OnCollision(BallStyle ballStyle) override;
    void DrawBall() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void PlayShakeAnim();

    bool isQuicken = false;
    int shakeCount = 0;   // wobbles played in this life
    int shakeFrames = 0;  // logic frames left of the current wobble

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
    const char* ClassName() const override { return "BubbleBall"; }
};
