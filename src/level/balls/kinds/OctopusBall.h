#pragma once
// The octopus. A shot touching it makes it squirt ink and vanish 25 logic frames later (with one
// more blot); a run of any colour beside it, a blast or a flight removes it at once, without ink.
#include "level/balls/kinds/KindBall.h"

class OctopusBall final : public KindBall<OctopusBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/OctopusBall.prefab";
    static constexpr const char* kName = "OctopusBall";
    static constexpr int kDiedFrames = 25;

    void UpdateLogic() override;
    void OnInitData() override;
    void OnCollision(BallStyle ballStyle) override;
    // "idle" looping; a shot's touch plays the squirting "animation", the claw's catch "angry".
    void DrawBall() override {
        if (!IsLoaded()) return;
        DrawColour(false);
        m_Skeleton.Play("idle", true);
    }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
    // The claw has caught it: "angry" once, then "idleangry" looping.
    void SetGrabAnimation() { m_Skeleton.Play("angry", false, "idleangry"); }

    bool isClear = false;  // touched by a shot: it goes at deidTargetFrame
    float diedDelay = 0.5f;
    int deidTargetFrame = 0;

private:
    void Ink();
};
