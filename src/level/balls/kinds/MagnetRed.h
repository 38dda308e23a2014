/*
 * Forms the passive half of a magnet pair: clears other than Cupid and Result just put it in
 * "going", the state in which the blue magnet's LateUpdateLogic accepts it as a partner.
 */
#pragma once
// The red magnet: the blue magnet's partner; it never looks for it itself.
#include "level/balls/kinds/KindBall.h"

class MagnetRed final : public KindBall<MagnetRed> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/MagnetRed.prefab";
    static constexpr const char* kName = "MagnetRed";

    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(false); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override {
        if (clearType != ClearType::Cupid && clearType != ClearType::Result) {
            TransitionState("going");
            return;
        }
        BaseBall::OnClear(clearType, index, audioType);
    }
    // Gives the blue style, so both halves answer alike.
    BallStyle SuckStyle(int) override { return BallStyle::MagnetBlue; }
    void ResetKind() {}
};
