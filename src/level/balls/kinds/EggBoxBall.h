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
    // The box with its three eggs (sheet "151_<colour>" of its clear colour, frame 0: all three
    // in), else the kind's disc.
    void DrawBall() override {
        static const std::string kSheets[] = {"151_0", "151_1", "151_2", "151_3", "151_4", "151_5", "151_6"};
        const int c = static_cast<int>(ClearStyle());
        if (!(c >= 0 && c <= 6 && ShowSheet(kSheets[c]))) DrawColour(false);
    }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
    // The balls an egg may land on: per track the first ones a shot could hit, track by track.
    const std::vector<BaseBall*>& SelectTargetBall();

    std::vector<BaseBallInfo> infoList;  // the landing spots of the current clear

private:
    std::vector<BaseBall*> m_Candidates;
    OwnParams m_Params;  // the colours it picked itself
};
