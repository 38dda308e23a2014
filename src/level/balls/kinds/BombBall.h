#pragma once
// The bomb ball of the pre-level bomb booster: the shooter fires it, and whatever it touches it
// blasts every chain ball within 287 + 41 of it, then goes.
#include "level/balls/NormalBall.h"

class BombBall final : public NormalBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/BombBall.prefab";
    static constexpr float kBlastRadius = 287;
    static constexpr int kBlastEffect = 10013;

    void OnInit() override;
    void Release() override;
    void OnCollision(BallStyle) override {}
    void OnShooted(ICollision* collision) override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override {
        BaseBall::OnClear(clearType, index, audioType);
    }
    void RefreshSkin() override;

protected:
    const char* ClassName() const override { return "BombBall"; }
};
