/*
 * Supplies the gold ball's template, look and sound, while GlintBall does the glinting and the
 * claw test.
 */
#pragma once
// The gold ball: a glinting claw target.
#include "fx/SoundManager.h"
#include "level/balls/kinds/GlintBall.h"
#include "level/balls/kinds/KindBall.h"

class GoldBall final : public KindBall<GoldBall, GlintBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/GoldBall.prefab";
    static constexpr const char* kName = "GoldBall";

    void DrawBall() override { DrawColour(false); }
    // Needed so that the light handler added in OnInitData is removed.
    void ResetKind() { ResetGlint(); }

protected:
    void ClearSound(ClearType, ClearAudioType audioType) override {
        // Other audio types add no sound here.
        if (audioType == ClearAudioType::Rocket) SoundManager::PlayAudioEffect("RocketBlowup");
    }
};
