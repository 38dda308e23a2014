#pragma once
// The joker boss's thrown ball: a placeholder that turns into a colour ball of a colour its
// colour neighbours do not have as soon as it settles in its chain.
#include "level/balls/kinds/KindBall.h"

class JokerBall final : public KindBall<JokerBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/JokerBall.prefab";
    static constexpr const char* kName = "JokerBall";

    void UpdateLogic() override;
    void OnInitData() override { isNoJoker = true; }
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(false); }
    void ResetKind() { isNoJoker = false; }

    bool isNoJoker = false;
};
