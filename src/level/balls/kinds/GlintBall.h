#pragma once
// Base of the glinting claw targets (gold ball, Christmas box, fish): blasts and runs clear them
// like any ball, the claw can grab them, and they glint for 2 s whenever the shooter turns into
// its claw.
#include "level/balls/BaseBall.h"

namespace EventType {
struct MinerGoldLight;
}

class GlintBall : public BaseBall {
public:
    static constexpr int kGlintFrames = 100;

    void UpdateLogic() override;
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    static void GoldLight(BaseBall* self, const EventType::MinerGoldLight& e);
    // The sweeping light ("light", with the animator's "GoldBall_Idle") while glinting.
    void SetLight(bool isOpen) override;

    int CloseFrame = 0;
    bool isGlinting = false;  // stands in for the sweeping light and its animator

protected:
    void ResetGlint();
    // The kind's sound when it is cleared.
    virtual void ClearSound(ClearType clearType, ClearAudioType audioType) = 0;
};
