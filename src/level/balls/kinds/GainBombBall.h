#pragma once
// The bomb reward ball: fires when a shot touches it, when a clear reaches it or near its track's
// end, clearing every chain ball within reach; a bomb caught by the blast goes off 7 logic
// frames later. It counts towards no collect target.
#include "level/balls/kinds/GainBall.h"

class GainBombBall final : public GainBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/GainBombBall.prefab";
    static constexpr float kBlastRadius = 127.1f;

    void OnInit() override;
    void UpdateLogic() override;
    // The bomb does not spin: its model faces its way along the track.
    void UpdateRenderPosition(float interpolation) override;
    ::CollisionType CollisionType() const override { return ::CollisionType::GainBall; }
    void Release() override;
    void OnCollision(BallStyle ballStyle) override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;

protected:
    const char* ClassName() const override { return "GainBombBall"; }
};
