#pragma once
// A ghost: the first hit only stuns it for 6 s; a second hit within that window kills it,
// otherwise it recovers and again needs two.
#include "level/balls/kinds/PoppedBall.h"

class GhostBall final : public PoppedBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/GhostBall.prefab";
    enum class State : int { normal = 0, hit = 1, disappear = 2 };

    void UpdateLogic() override;
    int SurplusClear() const override { return state == State::normal ? 2 : 1; }
    void Release() override;
    void RefreshSkin() override;
    void OnInitData() override;
    void OnCollision(BallStyle ballStyle) override;
    void DrawBall() override { RefreshSkin(); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    // The kill effect: its id and variant name for the playing level.
    static int KillEffectId(bool isTarget, const char*& variant);

    State state = State::normal;
    float waitTime = 6;
    int targetFrame = 0;

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
    const char* ClassName() const override { return "GhostBall"; }
};
