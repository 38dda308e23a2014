#pragma once
// The double barrel: the first hit turns it into a single barrel in place, the second releases
// its colour ball. Each hit counts once for the collect targets (as 115, then 114).
#include "level/balls/kinds/KindBall.h"

class Barrel2Ball final : public KindBall<Barrel2Ball> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/BarrelBall.prefab";
    static constexpr const char* kName = "Barrel2Ball";

    int SurplusClear() const override;
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(false); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
};
