#pragma once
// The knife ball: it carries a colour and clears when a run of that colour is cleared right
// beside it; then it throws its knife into the scene's pirate bucket when the bucket can take
// one, or breaks.
#include "level/balls/kinds/KindBall.h"

namespace EventType {
struct MatchClear;
}

class KnifeBall final : public KindBall<KnifeBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/KnifeBall.prefab";
    static constexpr const char* kName = "KnifeBall";

    int SurplusClear() const override {
        surplusClear = 1;
        return 1;
    }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(true); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
    static void MatchClearCallback(BaseBall* self, const EventType::MatchClear& e);
};
