#pragma once
// The flower: shows a colour but never joins a run; two hits from runs of its colour cleared
// right beside it, or from clears that reach it (the level-end sweep too).
#include "level/balls/kinds/KindBall.h"

class SkyBall final : public KindBall<SkyBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/SkyBall.prefab";
    static constexpr const char* kName = "SkyBall";

    using BaseBall::Init;
    int SurplusClear() const override {
        surplusClear = layerNum;
        return layerNum;
    }
    void OnInitData() override;
    void Init() override { layerNum = 2; }
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(true); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();

    int layerNum = 2;
};
