#pragma once
// The dartboard: the target of the shooter's darts. It glows for 2 s when the player sets off a
// full count of darts, and clearing it tells the darts counter to look for the boards left.
#include "level/balls/kinds/KindBall.h"

namespace EventType {
struct DartboardLight;
}

class DartboardBall final : public KindBall<DartboardBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/DartboardBall.prefab";
    static constexpr const char* kName = "DartboardBall";
    static constexpr int GlowFrames = 100;

    int SurplusClear() const override {
        surplusClear = 1;
        return 1;
    }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(false); }
    void UpdateLogic() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
    static void GoldLight(BaseBall* self, const EventType::DartboardLight& e);

    int CloseFrame = 0;

private:
    void SetGlow(bool on);
};
