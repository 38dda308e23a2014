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
    void DrawBall() override { DrawColour(false); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    BallStyle SuckStyle(int) override { return BallStyle::KingGuardBall; }
    void ResetKind();
};
