#pragma once
// A barrel in the chain: it never joins a run, breaks when a run is cleared beside it (or a blast
// reaches it) and leaves a colour ball of its clear colour behind.
#include "level/balls/kinds/KindBall.h"

namespace EventType {
struct MatchClear;
}

class BarrelBall : public KindBall<BarrelBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/BarrelBall.prefab";
    static constexpr const char* kName = "BarrelBall";

    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(false); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();

    // Breaks the barrel when the cleared run touches it.
    static void MatchClearCallback(BaseBall* self, const EventType::MatchClear& e);
    // The last hit: a colour ball takes the barrel's place (shared with the double barrel).
    static void BreakOpen(BaseBall* self, ClearType clearType, int index, ClearAudioType audioType);
};
