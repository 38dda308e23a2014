#pragma once
// The Christmas box: a glinting claw target showing one of the colours 1 to 4. Gaps close between
// two boxes (it answers its style to the gap rule), never towards a ball of its colour.
#include "fx/SoundManager.h"
#include "level/balls/kinds/GlintBall.h"
#include "level/balls/kinds/KindBall.h"

class ChristmasBoxBall final : public KindBall<ChristmasBoxBall, GlintBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/ChristmasBoxBall.prefab";
    static constexpr const char* kName = "ChristmasBoxBall";

    void OnInitData() override;
    void DrawBall() override { DrawColour(true); }
    BallStyle SuckStyle(int) override { return Style(); }
    void ResetKind() { ResetGlint(); }

protected:
    void ClearSound(ClearType, ClearAudioType audioType) override {
        if (audioType == ClearAudioType::Rocket) SoundManager::PlayAudioEffect("RocketBlowup");
    }
};
