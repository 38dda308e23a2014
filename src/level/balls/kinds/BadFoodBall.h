#pragma once
// Rotten food: cleared by a run beside it (or any clear that reaches it). When it leads its chain
// it rolls to the track end; an angry food target there makes the level fail.
#include "level/balls/kinds/KindBall.h"

class BadFoodBall final : public KindBall<BadFoodBall> {
    std::string m_Sheet;

public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/BadFoodBall.prefab";
    static constexpr const char* kName = "BadFoodBall";

    using BaseBall::Init;
    void InitStateMachine() override;
    void OnInitData() override;
    void Init() override {}
    void OnCollision(BallStyle) override {}
    // The style's sheet, the good food's shadow (none for the jelly) and the three stink puffs
    // ("idle_1".."idle_3") over it.
    void DrawBall() override;
    void SetLayer(int layer_) override;
    using KindBall::SetLayer;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
    // The burst of each rotten style; 0 for a style that is not rotten food.
    static int ClearEffect(BallStyle style);
};
