#pragma once
// Lava: one hit; any run cleared right beside it breaks it.
#include "level/balls/kinds/KindBall.h"

class LavaBall final : public KindBall<LavaBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/LavaBall.prefab";
    static constexpr const char* kName = "LavaBall";

    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawOwnPicture(); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
};
