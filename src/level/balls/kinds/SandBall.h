#pragma once
// A sand ball: one shot touching it, or a colour ball settling beside it, clears it.
#include "level/balls/kinds/PoppedBall.h"

class SandBall final : public PoppedBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/SandBall.prefab";
    void Release() override;
    void OnCollision(BallStyle ballStyle) override;
    void DrawBall() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
    const char* ClassName() const override { return "SandBall"; }
};
