#pragma once
// The dartboard: the target of the darts balls. It glows for 2 s when the darts are handed to the
// shooter, breaks at one hit, and tells the darts counter when it goes, so the counter can end
// once no dartboard is left.
#include "level/balls/BaseBall.h"
#include "level/balls/kinds/KindBall.h"

namespace EventType {
struct DartboardLight;
}

class DartboardBall final : public KindBall<DartboardBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/DartboardBall.prefab";
    static constexpr const char* kName = "DartboardBall";
    static constexpr int kGlowFrames = 100;
    static constexpr int kBreakEffect = 10651;

    void OnInitData() override;
    void UpdateLogic() override;
    void OnCollision(BallStyle) override {}
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    int SurplusClear() const override { return 1; }
    void DrawBall() override { DrawColour(false); }
    void ResetKind();
    static void GoldLight(BaseBall* self, const EventType::DartboardLight& e);

    int CloseFrame = 0;
    bool isGlowing = false;  // stands in for the wipe light and its animator
};
