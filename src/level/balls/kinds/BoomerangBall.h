#pragma once
// The boomerang-trio reward ball: when cleared it sends three boomerangs at 0, -120 and -240
// degrees, whatever its spin.
#include "level/balls/kinds/SpinningGainBall.h"

class BoomerangBall final : public SpinningGainBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/BoomerangBall.prefab";

    void OnInit() override;
    void Release() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;

protected:
    const char* ClassName() const override { return "BoomerangBall"; }
};
