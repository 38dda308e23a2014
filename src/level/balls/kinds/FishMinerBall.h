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
    // TODO(SkeletonAnimation): the claw's grab pose ("animation" once) comes with the fish's art.
    void SetGrabAnimation() {}

protected:
    void ClearSound(ClearType clearType, ClearAudioType) override {
        if (clearType != ClearType::Result) SoundManager::PlayAudioEffect("GetFish");
    }
};
