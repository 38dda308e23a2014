#pragma once
// The diamond: one hit; only a run of its own clear colour cleared right beside it breaks it
// (it never joins the run itself).
#include "level/balls/kinds/KindBall.h"

class DiamondsBall final : public KindBall<DiamondsBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/DiamondsBall.prefab";
    static constexpr const char* kName = "DiamondsBall";

    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(true); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
};
