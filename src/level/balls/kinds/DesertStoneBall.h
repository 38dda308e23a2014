#pragma once
// The desert stone: rolls into the end hole once it leads its chain, like the rock, but silently
// and without turning; blasts and runs leave it in place.
#include "level/balls/kinds/KindBall.h"

class DesertStoneBall final : public KindBall<DesertStoneBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/NormalBall.prefab";
    static constexpr const char* kName = "DesertStoneBall";

    void InitStateMachine() override;
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    static constexpr const char* kLook = "Assets/Arts/Textures/Scene/Ball/Kinds/DesertStoneBall.png";
    // Its own picture (a sandy stone) in its own colours.
    void DrawBall() override { DrawOwnPicture(kLook); }
    void ResetKind() {}
};
