#pragma once
// The cupid heart: the bow's partner; it never looks for the bow itself.
#include "level/balls/kinds/KindBall.h"

class CupidLove final : public KindBall<CupidLove> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/CupidLove.prefab";
    static constexpr const char* kName = "CupidLove";

    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(false); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    BallStyle SuckStyle(int) override { return BallStyle::CupidBow; }
    void ResetKind() {}
};
