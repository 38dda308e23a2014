#pragma once
// The dinosaur egg: two hits, from clears that reach it or a run of its own colour cleared right
// beside it. The second hit hatches it: it leaves its chain and counts at once, and stays on
// screen for its hatching, 65 logic frames at most.
#include "level/balls/kinds/KindBall.h"
#include "level/balls/kinds/OwnParams.h"

namespace EventType {
struct MatchClear;
}

class DinosaurEggBall final : public KindBall<DinosaurEggBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/DinosaurEggBall.prefab";
    static constexpr const char* kName = "DinosaurEggBall";
    static constexpr bool kGreys = false;
    static constexpr int kHatchFrames = 65;

    void UpdateLogic() override;
    int SurplusClear() const override {
        surplusClear = bullet == 0 ? 2 : 1;
        return surplusClear;
    }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    // Whole ("default") or cracked after its first clear ("cracked"), tinted by its colour.
    void DrawBall() override {
        if (!IsLoaded()) return;
        DrawColour(true);
        m_Skeleton.SetSkin(bullet >= 1 ? "cracked" : "default");
    }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void ResetKind();
    static void MatchClearCallback(BaseBall* self, const EventType::MatchClear& e);

    int bullet = 0;
    int dideFrame = 0;
    bool needed = false;  // the level's targets collect eggs (noted at the hatching hit)
    bool loose = false;   // hatched: waiting among the level's loose balls until it goes
    OwnParams m_Params;   // the list the ball's vo points at, rewritten in place
};
