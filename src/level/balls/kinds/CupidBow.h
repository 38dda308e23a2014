#pragma once
// The cupid bow: clears together with a cupid heart as soon as their circles touch. Runs, blasts
// and props leave it in its chain.
#include "level/balls/kinds/KindBall.h"

class CupidBow final : public KindBall<CupidBow> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/CupidBow.prefab";
    static constexpr const char* kName = "CupidBow";

    void LateUpdateLogic() override;
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(false); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    BallStyle SuckStyle(int) override { return BallStyle::CupidBow; }
    void ResetKind() {}
};
