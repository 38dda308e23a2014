#pragma once
// The chomper: a plant holding a ball of its colour. A run of any colour beside it (or any clear
// reaching it) opens it for 300 logic frames; while open only a run of its own colour beside it,
// a run through it or another clear removes it. It closes again by itself.
#include "level/balls/kinds/KindBall.h"
#include "level/balls/kinds/TimedOpenBall.h"

namespace EventType {
struct MatchClear;
}

class ChomperBall final : public KindBall<ChomperBall, TimedOpenBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/ChomperBall.prefab";
    static constexpr const char* kName = "ChomperBall";
    static constexpr int kOpenFrames = 300;

    void UpdateLogic() override;
    void OnInitData() override;
    // The plant in its clear colour, "idle_open" or "idle_close" by its state; opening and closing
    // play "open" and "close" first.
    void DrawBall() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
    static void MatchClearCallback(BaseBall* self, const EventType::MatchClear& e);
};
