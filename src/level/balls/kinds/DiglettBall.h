#pragma once
// The walking mole of mole levels' ball lists: moves with its chain and is knocked out by any
// direct hit (a shot touching it, or a shot landing right beside it).
#include "level/balls/kinds/SpecialBall.h"

class DiglettBall final : public SpecialBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/DiglettBall.prefab";

    ::CollisionType CollisionType() const override { return ::CollisionType::Mole; }
    void DrawBall() override;
    // Turns the model along its track.
    void UpdateRenderPosition(float interpolation) override;
    void OnCollision(BallStyle ballStyle) override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void Release() override;

protected:
    void OnInit() override;
    const char* ClassName() const override { return "DiglettBall"; }
};
