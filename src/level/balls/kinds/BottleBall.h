#pragma once
// The magic potion, carrying a colour. It never joins a run; a shot of its colour touching it
// (or landing right beside it) clears it, as does any other clear reaching it. Cleared, it sends
// up to five dye flights, each turning one chosen ball into its colour.
#include <array>
#include <utility>
#include <vector>

#include "level/balls/kinds/KindBall.h"

class BottleBall final : public KindBall<BottleBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/BottleBall.prefab";
    static constexpr const char* kName = "BottleBall";
    static constexpr int kMaxFlights = 5;

    BottleBall() {
        for (auto& g : m_Groups) g.reserve(64);
        m_Keep.reserve(16);
    }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    // The potion picture "157_<colour>" (sheet of its clear colour), else its colour's disc.
    void DrawBall() override {
        static const std::string kSheets[] = {"157_0", "157_1", "157_2", "157_3", "157_4", "157_5", "157_6"};
        const int c = static_cast<int>(ClearStyle());
        if (!(c >= 0 && c <= 6 && ShowSheet(kSheets[c]))) DrawColour(true);
    }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    // One ball to dye, marked as picked; nullptr when none is left. Uncovered balls of other
    // colours come first, then covered ones, then its own colour, then spirits and lightning balls.
    BaseBall* SelectTargetBall();

private:
    std::array<std::vector<BaseBall*>, 6> m_Groups;
    std::vector<std::pair<BallStyle, int>> m_Keep;  // balls a collect goal still needs, by style
};
