#pragma once
// The king guard, a stand-alone two-step ball: 180 wears a helmet, the first hit takes it off
// (181), the second clears it. Counted once, as 181.
#include "level/balls/kinds/KindBall.h"

class KingGuardBall final : public KindBall<KingGuardBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/GuardBall.prefab";
    static constexpr const char* kName = "KingGuardBall";

    int SurplusClear() const override {
        surplusClear = Style() == BallStyle::KingGuardBall ? 2 : 1;
        return surplusClear;
    }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    static constexpr const char* kLook = "Assets/Arts/Textures/Scene/Ball/Kinds/KingGuardBall.png";
    // Its own picture (a crowned shield) in its own colours, with the helmet ("model/model_1")
    // until the first hit takes it off.
    void DrawBall() override {
        DrawOwnPicture(kLook);
        if (IsLoaded()) ShowBallPart(transform.Get(), "model/model_1", Style() == BallStyle::KingGuardBall);
    }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    BallStyle SuckStyle(int) override { return BallStyle::KingGuardBall; }
    void ResetKind();
};
