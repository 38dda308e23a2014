#pragma once
// Good food (donut, bread, cake): rides in its chain untouched by runs and blasts, and once it
// leads its chain it rolls on alone to the track end, where the end hole's food target eats it.
#include "level/balls/kinds/KindBall.h"

class FoodBall final : public KindBall<FoodBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/FoodBall.prefab";
    static constexpr const char* kName = "FoodBall";

    using BaseBall::Init;
    void InitStateMachine() override;
    void OnInitData() override { DrawBall(); }
    void Init() override {}
    void OnCollision(BallStyle) override {}
    // TODO(AssetPreload): the style's sprite sheet and its shadow sprite (shadow_ and the style).
    void DrawBall() override { DrawColour(false); }
    void ResetKind() {}
};
