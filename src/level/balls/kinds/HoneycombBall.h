#pragma once
// The honeycomb: hit directly it releases bees that fly to the shooter; otherwise it only breaks.
#include "level/balls/kinds/DirectHitBall.h"

class HoneycombBall final : public DirectHitBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/HoneycombBall.prefab";

    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void Release() override;

protected:
    void OnInit() override;
    const char* ClassName() const override { return "HoneycombBall"; }
};
