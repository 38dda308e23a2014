#pragma once
// The egg box. A run of any colour beside it (or any clear reaching it) opens it: it throws three
// egg flights, left to right with its three egg colours, each laying a dinosaur egg into a chain.
#include <vector>

#include "level/balls/BaseBallInfo.h"
#include "level/balls/kinds/KindBall.h"
#include "level/balls/kinds/OwnParams.h"

class EggBoxBall final : public KindBall<EggBoxBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/EggBoxBall.prefab";
    static constexpr const char* kName = "EggBoxBall";
    // Balls per track an egg may land on, from the head.
    static constexpr int kMaxCandidates = 30;

    EggBoxBall() {
        infoList.reserve(3);
        m_Candidates.reserve(kMaxCandidates * 4);
    }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    // TODO(AssetPreload): the box with its three eggs (sheets "151_<colour>"); a disc until then.
    void DrawBall() override { DrawColour(false); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
    // The balls an egg may land on: per track the first ones a shot could hit, track by track.
    const std::vector<BaseBall*>& SelectTargetBall();

    std::vector<BaseBallInfo> infoList;  // the landing spots of the current clear

private:
    std::vector<BaseBall*> m_Candidates;
    OwnParams m_Params;  // the colours it picked itself
};
