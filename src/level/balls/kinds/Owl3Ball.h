#pragma once
// The owl statue at its last stage: one hit clears and counts it.
#include "level/balls/kinds/KindBall.h"

class Owl3Ball final : public KindBall<Owl3Ball> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/Owl3Ball.prefab";
    static constexpr const char* kName = "Owl3Ball";

    void OnInitData() override { isFirstTarget = true; }
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(false); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind() { isFirstTarget = false; }
};
