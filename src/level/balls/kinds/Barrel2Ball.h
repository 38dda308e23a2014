#pragma once
// The double barrel: the first hit turns it into a single barrel in place, the second releases
// its colour ball. Each hit counts once for the collect targets (as 115, then 114).
#include "level/balls/kinds/KindBall.h"

class Barrel2Ball final : public KindBall<Barrel2Ball> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/BarrelBall.prefab";
    static constexpr const char* kName = "Barrel2Ball";
    static constexpr const char* kDoubleLook = "Assets/Arts/Textures/Scene/Ball/Kinds/Barrel2Ball.png";
    static constexpr const char* kSingleLook = "Assets/Arts/Textures/Scene/Ball/Kinds/BarrelBall.png";

    int SurplusClear() const override;
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    // Two barrels until the first hit, then the single barrel as BarrelBall draws it.
    void DrawBall() override {
        const bool whole = Style() == BallStyle::Barrel2;
        DrawOwnPicture(whole ? kDoubleLook : kSingleLook, plat::Color::FromName(whole ? kName : "BarrelBall"));
    }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
};
