#pragma once
// The blue magnet: clears together with a red magnet as soon as their circles touch. Runs, blasts
// and props leave it in its chain.
#include "level/balls/kinds/KindBall.h"

class MagnetBlue final : public KindBall<MagnetBlue> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/MagnetBlue.prefab";
    static constexpr const char* kName = "MagnetBlue";

    void LateUpdateLogic() override;
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(false); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    BallStyle SuckStyle(int) override { return BallStyle::MagnetBlue; }
    void ResetKind() {}
};
