#pragma once
// The crown: cleared by a run beside it (or a clear that reaches it), it takes along every guard
// adjoining it on either side, up to a gap or the next crown.
#include "level/balls/kinds/KindBall.h"

class CrownBall final : public KindBall<CrownBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/CommonSpriteBall.prefab";
    static constexpr const char* kName = "CrownBall";

    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    static constexpr const char* kLook = "Assets/Arts/Textures/Scene/Ball/Kinds/CrownBall.png";
    // Its own picture (a gold crown) in its own colours.
    void DrawBall() override { DrawOwnPicture(kLook); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
};
