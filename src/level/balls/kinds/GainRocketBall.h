#pragma once
// The rocket-pair reward ball: when cleared it sends two straight rockets in opposite directions
// along its spin.
#include "level/balls/kinds/SpinningGainBall.h"

class GainRocketBall final : public SpinningGainBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/GainRocketBall.prefab";

    void OnInit() override;
    void Release() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;

protected:
    const char* ClassName() const override { return "GainRocketBall"; }
};
