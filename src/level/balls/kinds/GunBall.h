#pragma once
// The gun ball: two runs of its own colour beside it load it (or two clears that reach it); the
// second launches it out of its chain, and two logic frames later it becomes the gun.
#include "level/balls/kinds/KindBall.h"
#include "level/balls/kinds/OwnParams.h"

class GunBall final : public KindBall<GunBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/GunBall.prefab";
    static constexpr const char* kName = "GunBall";
    static constexpr int kLaunchFrames = 2;

    void UpdateLogic() override;
    int SurplusClear() const override {
        surplusClear = bullet == 0 ? 2 : 1;
        return surplusClear;
    }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    // TODO(AssetPreload): the skin keyed by style, clear colour and bullet ("133_2_1").
    void DrawBall() override { DrawColour(true); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void ResetKind();

    int bullet = 0;         // clears taken
    int nextFarme = 0;      // the frame a launched gun ball becomes the gun
    bool isLaunch = false;  // out of its chain, waiting for nextFarme
    OwnParams m_Params;     // the list the ball's vo points at, rewritten in place
};
