#pragma once
// The mini bomb: gaps beside it always close, and once the chain has closed around it on both
// sides it plays its blast and clears itself with up to two balls on each side (stopping at
// gaps). It counts towards no target.
#include "level/balls/kinds/SpecialBall.h"

class MiniBomb final : public SpecialBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/MiniBomb.prefab";
    // Logic frames of the "boom" animation before the blast clears (0.5 s).
    static constexpr int kBoomFrames = 25;

    using BaseBall::Init;
    void Init() override;
    void LateUpdateLogic() override;
    void SetGrey(bool) override {}
    void DrawBall() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void Release() override;

    bool isBooming = false;
    // Logic frame at which the blast clears; 0 while none is due.
    int boomFrame = 0;

protected:
    void OnInit() override;
    const char* ClassName() const override { return "MiniBomb"; }

private:
    void Boom();
};
