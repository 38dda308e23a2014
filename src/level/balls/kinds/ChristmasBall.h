#pragma once
// The stocking. A run of any colour beside it (or any clear reaching it) sets it off: it throws
// three stocking flights that each bring a candy-wrapped ball of one of its three colours into a
// chain, and clears itself 37 logic frames after the hit, holding the result until then.
#include <vector>

#include "level/balls/BaseBallInfo.h"
#include "level/balls/kinds/KindBall.h"
#include "level/balls/kinds/OwnParams.h"

class ChristmasBall final : public KindBall<ChristmasBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/ChristmasBall.prefab";
    static constexpr const char* kName = "ChristmasBall";
    static constexpr int kDiedFrames = 37;
    // The throw comes with the hit animation's event, this many logic frames after the hit.
    static constexpr int kThrowFrames = 10;
    // Balls per track a flight may land on, from the head.
    static constexpr int kMaxCandidates = 30;

    ChristmasBall() {
        infoList.reserve(3);
        m_Candidates.reserve(kMaxCandidates * 4);
    }
    void UpdateLogic() override;
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    // The stocking's "normal" looping; a hit plays "animation", whose event (the throw) falls on
    // the logic frame of the throw.
    void DrawBall() override {
        if (!IsLoaded()) return;
        DrawColour(false);
        if (deidTargetFrame < 1) m_Skeleton.Play("normal", true);
    }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
    // The hit animation's event: three flights, left to right, with the three colours.
    void state_Event();

    std::vector<BaseBallInfo> infoList;  // the landing spots of the throw
    float diedDelay = 0.74f;
    int deidTargetFrame = 0;  // 0: not hit yet
    bool isClear = false;     // its own clear is under way

private:
    int m_ThrowFrame = 0;  // 0: no throw pending
    std::vector<BaseBall*> m_Candidates;
    OwnParams m_Params;  // the colours it picked itself
};
