#pragma once
// The owl statue placed with its first layer gone: its first hit puts a last-stage statue in its
// place.
#include "level/balls/kinds/KindBall.h"

class Owl2Ball final : public KindBall<Owl2Ball> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/Owl2Ball.prefab";
    static constexpr const char* kName = "Owl2Ball";

    int SurplusClear() const override {
        surplusClear = 2;
        return 2;
    }
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(false); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind() {}
};
