#pragma once
// The ginger ball: a plain obstacle that a run of any colour beside it (or any clear reaching
// it) removes.
#include "level/balls/kinds/KindBall.h"

class GingerBall final : public KindBall<GingerBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/GingerBall.prefab";
    static constexpr const char* kName = "GingerBall";

    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    // Skin "cracker_child": "cracker_In" once when made by a spell, then "idle" looping.
    void DrawBall() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();

    bool isMagic = false;  // made by the ginger man's spell
};
