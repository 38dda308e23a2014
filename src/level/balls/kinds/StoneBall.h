#pragma once
// The rock: dead weight in its chain (blasts and runs leave it in place). When it leads its chain
// it leaves the chain and rolls on alone into the end hole, where it is cleared and counted. It
// is also a claw target.
#include "level/balls/kinds/KindBall.h"

class StoneBall final : public KindBall<StoneBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/StoneBall.prefab";
    static constexpr const char* kName = "StoneBall";

    void UpdateLogic() override;
    void InitStateMachine() override;
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawOwnPicture(); }
    void ResetKind() {}
};
