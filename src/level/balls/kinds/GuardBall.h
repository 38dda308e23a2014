#pragma once
// A guard of a crown: wears a helmet; the first neighbouring run (or clear that reaches it) knocks
// the helmet off, the second clears it. A guard with neither a guard nor a crown beside it clears
// itself once it is well inside its track.
#include "level/balls/kinds/BallSheet.h"
#include "level/balls/kinds/KindBall.h"

class GuardBall final : public KindBall<GuardBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/GuardBall.prefab";
    static constexpr const char* kName = "GuardBall";
    static constexpr float kAloneProgress = 205;

    void UpdateLogic() override;
    int SurplusClear() const override {
        surplusClear = layerNum;
        return layerNum;
    }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    // The guard, with its helmet ("model/model_1") while it has two layers.
    void DrawBall() override {
        DrawColour(false);
        if (IsLoaded()) ShowBallPart(transform.Get(), "model/model_1", layerNum >= 2);
    }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void ResetKind();

    int layerNum = 2;
};
