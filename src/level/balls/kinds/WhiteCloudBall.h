#pragma once
// A white cloud: pops as soon as a flying shot ball passes within 87 units of its centre,
// without being touched; the shot flies on.
#include "level/balls/kinds/PoppedBall.h"

class WhiteCloudBall final : public PoppedBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/WhiteCloudBall.prefab";
    static constexpr float kReachSqr = 7569;  // 87 squared

    void UpdateLogic() override;
    void LateUpdateLogic() override;
    void Release() override;
    void OnCollision(BallStyle) override {}
    void DrawBall() override { SetSkin(); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;

    bool isTrigger = false;

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
    const char* ClassName() const override { return "WhiteCloudBall"; }
};
