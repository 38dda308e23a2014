#pragma once
// The fossil fish in three pieces (head 153, middle 154, tail 155): they clear together as soon
// as they stand head, middle, tail in a row without a gap. Runs, blasts and props leave them.
#include "level/balls/kinds/KindBall.h"

class FishBall final : public KindBall<FishBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/CommonSpriteBall.prefab";
    static constexpr const char* kName = "FishBall";

    void UpdateLogic() override;
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(false); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    BallStyle SuckStyle(int) override { return BallStyle::FishBall1; }
    void ResetKind() {}
};
