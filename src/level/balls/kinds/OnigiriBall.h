#pragma once
// The rice ball: three layers; each run cleared beside it takes one off, and the last one fills
// the shooter's energy.
#include "level/balls/kinds/LayeredBall.h"

class OnigiriBall final : public LayeredBall<OnigiriBall, 3> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/CommonSpriteBall.prefab";
    static constexpr const char* kName = "OnigiriBall";

    static constexpr const char* kLook = "Assets/Arts/Textures/Scene/Ball/Kinds/OnigiriBall.png";
    // Its own picture (a rice ball wrapped in seaweed) in its own colours.
    void DrawBall() override { DrawOwnPicture(kLook); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
};
