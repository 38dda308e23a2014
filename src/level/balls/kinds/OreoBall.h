#pragma once
// The Oreo: two halves (147) that stand side by side without a gap join into one whole Oreo
// (138), which rolls to the track end like the food balls. Runs, blasts and props leave both.
#include "level/balls/kinds/KindBall.h"

class OreoBall final : public KindBall<OreoBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/OreoBall.prefab";
    static constexpr const char* kName = "OreoBall";
    static constexpr bool kGreys = false;

    using BaseBall::Init;
    void UpdateLogic() override;
    void InitStateMachine() override;
    void OnInitData() override { DrawBall(); }
    void Init() override {}
    void OnCollision(BallStyle) override {}
    // A half ("default") or the whole Oreo ("whole"); joining plays "animation" first.
    void DrawBall() override {
        if (!IsLoaded()) return;
        DrawColour(false);
        m_Skeleton.SetSkin(Style() == BallStyle::OreoBall ? "whole" : "default");
    }
    void ResetKind() {}
};
