#pragma once
// The magic hat. A run of any colour beside it (or any clear reaching it) brings its rabbit out
// for 300 logic frames; a second hit while the rabbit is out catches it (the rabbit goal counts
// it as the catch finishes) and leaves the hat closed, and a hit on the closed hat removes it.
// A rabbit left alone hides again, and the next hit brings it out once more.
#include "level/balls/kinds/KindBall.h"

class MagicHatBall final : public KindBall<MagicHatBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/MagicHatBall.prefab";
    static constexpr const char* kName = "MagicHatBall";
    static constexpr int kRabbitFrames = 300;
    // The result waits this long after a catch.
    static constexpr int kCatchFrames = 45;
    // The catch's two animation beats (the sparkle, then the rabbit gone into the hat), counted
    // in logic frames from the catch so a replay repeats them.
    static constexpr int kFirstBeat = 15;
    static constexpr int kSecondBeat = 30;

    enum class HatType : int { HatNone = 0, Rabbit = 1, Invert = 2 };

    void UpdateLogic() override;
    int SurplusClear() const override {
        surplusClear = m_Type == HatType::HatNone ? 2 : 1;
        return surplusClear;
    }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    // The pose of the hat's type: "hat_norabbit", "rabbit_Idle" looping or "hat_closed". The
    // rabbit comes out with "rabbit_appear", is caught with "rabbit_end" (its two events fall on
    // the catch's two beats) and hides with "rabbit_back".
    void DrawBall() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void ResetKind();
    // One beat of the catch animation.
    void state_Event();
    // The hat's type now (a ball of another class: the type its description gives).
    static HatType TypeOf(const BaseBall* b);

    float waitTime = 6;
    int targetFrame = 0;  // the rabbit hides at this frame
    int eventNum = 0;     // beats of the catch seen
    HatType m_Type = HatType::HatNone;

private:
    int m_BeatFrame = 0;  // frame of the catch; 0 while no catch plays
};
