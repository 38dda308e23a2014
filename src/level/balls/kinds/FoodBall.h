#pragma once
// Good food (donut, bread, cake): rides in its chain untouched by runs and blasts, and once it
// leads its chain it rolls on alone to the track end, where the end hole's food target eats it.
#include "level/balls/kinds/KindBall.h"

class FoodBall final : public KindBall<FoodBall> {
    std::string m_Sheet;

public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/FoodBall.prefab";
    static constexpr const char* kName = "FoodBall";

    using BaseBall::Init;
    void InitStateMachine() override;
    void OnInitData() override { DrawBall(); }
    void Init() override {}
    void OnCollision(BallStyle) override {}
    // The style's sheet and its shadow's ("shadow_" and the style), else the kind's disc; nothing
    // while the ball waits in its pool without a style (there is no sheet to look for).
    void DrawBall() override {
        if (!IsLoaded() || Style() == BallStyle::None) return;
        m_Sheet.assign(std::to_string(static_cast<int>(Style())));
        if (!ShowSheet(m_Sheet)) DrawColour(false);
        m_Sheet.insert(0, "shadow_");
        ShowBallSheet(shadowRenderer.Get(), m_Sheet);
    }
    void ResetKind() {}
};
