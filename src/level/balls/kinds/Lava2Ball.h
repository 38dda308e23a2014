#pragma once
// Double lava: two hits; the first (a run beside it or a clear that reaches it) turns it into
// lava in place and counts one double lava. A fire ghost that turned a colour ball into one hands
// it the effect it played there, which then rides along with the ball while it is shown.
#include "fx/EffectManager.h"
#include "level/balls/kinds/KindBall.h"

class Lava2Ball final : public KindBall<Lava2Ball> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/LavaBall.prefab";
    static constexpr const char* kName = "Lava2Ball";
    static constexpr const char* kDoubleLook = "Assets/Arts/Textures/Scene/Ball/105.png";
    static constexpr const char* kSingleLook = "Assets/Arts/Textures/Scene/Ball/104.png";

    int SurplusClear() const override {
        surplusClear = Style() == BallStyle::Lava2 ? 2 : 1;
        return surplusClear;
    }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    // Its own picture until the first hit, then the single lava's.
    void DrawBall() override { DrawOwnPicture(Style() == BallStyle::Lava2 ? kDoubleLook : kSingleLook); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
    void UpdateRenderPosition(float interpolation) override;

    EffectManager::EffectHandle effect;
};
