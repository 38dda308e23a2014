#pragma once
// The clay pot: two layers; a run of any colour cleared right beside it takes one off, as does
// any clear that reaches it.
#include "level/balls/kinds/KindBall.h"

namespace EventType {
struct MatchClear;
}

class CircleBall final : public KindBall<CircleBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/CommonSpriteBall.prefab";
    static constexpr const char* kName = "CircleBall";

    int SurplusClear() const override {
        surplusClear = layerNum;
        return layerNum;
    }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    static constexpr const char* kLook = "Assets/Arts/Textures/Scene/Ball/Kinds/CircleBall.png";
    // Its own picture (a bronze ring) in its own colours.
    void DrawBall() override { DrawOwnPicture(kLook); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void ResetKind();
    static void MatchClearCallback(BaseBall* self, const EventType::MatchClear& e);

    int layerNum = 2;
};
