#pragma once
// The ore gem: shows a colour but never joins a run; a run of its colour cleared right beside it
// (or a clear that reaches it) breaks it at once, and every ore gem touching it in an unbroken
// row changes to one new colour a few frames later.
#include <optional>

#include "level/balls/kinds/KindBall.h"

class GemDiscolour final : public KindBall<GemDiscolour> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/GemDiscolourBall.prefab";
    static constexpr const char* kName = "GemDiscolour";

    void UpdateLogic() override;
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(true); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
    // Schedules a recolour after a neighbouring ore broke (5 frames after a prop, else 2).
    void DiscolourAwait(ClearType clearType);
    // Recolours this ore gem; nothing without a colour.
    void Discolour(std::optional<BallStyle> colour);

    int discolourFrame = 0;
    bool isDiscolour = false;
    BallStyle fadeOutBallStyle = BallStyle::None;
};
