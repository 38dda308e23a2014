#pragma once
// The spine stone: two layers, broken by clears that reach it and by ramming another spine stone
// when a gap closes. The last spine stone of a track whose queue has run out shakes for 1.5 s and
// then shatters by itself.
#include "level/balls/kinds/KindBall.h"
#include "level/balls/kinds/OwnParams.h"

namespace EventType {
struct CheckSpineStoneBall;
}

class SpineStoneBall final : public KindBall<SpineStoneBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/SpineStoneBall.prefab";
    static constexpr const char* kName = "SpineStoneBall";
    static constexpr int kShakeFrames = 75;

    void UpdateLogic() override;
    void SetLayer(int layer) override;
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(false); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void ResetKind();
    // The last-stone check: starts the shake when this is the only spine stone of its chain.
    void CheckBall();
    static void CheckSpineStoneBall(BaseBall* self, const EventType::CheckSpineStoneBall& e);

    int layerNum = 2;
    bool isCheck = true;
    int delayDieFrame = 0;
    OwnParams m_Params;  // the list the ball's vo points at, rewritten in place
};
