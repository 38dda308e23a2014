#pragma once
// The owl statue placed whole: three stages (126, 127, 128) inside one ball; only the last hit
// counts it, as style 128.
#include "level/balls/kinds/KindBall.h"

class Owl1Ball final : public KindBall<Owl1Ball> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/Owl1Ball.prefab";
    static constexpr const char* kName = "Owl1Ball";

    int SurplusClear() const override;
    void OnInitData() override { isFirstTarget = Style() == BallStyle::Owl3; }
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(false); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind() {}
};
