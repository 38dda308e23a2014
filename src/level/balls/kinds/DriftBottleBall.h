#pragma once
// The drift bottle: a run cleared beside it takes its cork off, the next one clears it, and a
// drift ship of the scene that still expects bottles gets it.
#include "level/balls/kinds/LayeredBall.h"

class DriftBottleBall final : public LayeredBall<DriftBottleBall, 2> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/CommonSpriteBall.prefab";
    static constexpr const char* kName = "DriftBottleBall";

    static constexpr const char* kLook = "Assets/Arts/Textures/Scene/Ball/Kinds/DriftBottleBall.png";
    // Its own picture (a corked bottle with a note inside) in its own colours.
    void DrawBall() override { DrawOwnPicture(kLook); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
};
