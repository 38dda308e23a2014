#pragma once
// The fish of the cat claw: a glinting claw target.
#include "fx/SoundManager.h"
#include "level/balls/kinds/GlintBall.h"
#include "level/balls/kinds/KindBall.h"

class FishMinerBall final : public KindBall<FishMinerBall, GlintBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/FishBall.prefab";
    static constexpr const char* kName = "FishMinerBall";

    void DrawBall() override { DrawColour(false); }
    void ResetKind() { ResetGlint(); }
    // The claw has caught it: its grab pose, "animation" once.
    void SetGrabAnimation() { m_Skeleton.Play("animation", false); }

protected:
    void ClearSound(ClearType clearType, ClearAudioType) override {
        if (clearType != ClearType::Result) SoundManager::PlayAudioEffect("GetFish");
    }
};
