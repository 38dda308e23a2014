#pragma once
// A cloud of two layers, dark then light: each shot touching it, each colour ball settling beside
// it and each clear reaching it takes one layer; the level-end sweep takes it whole.
#include "level/balls/kinds/PoppedBall.h"

class CloudBall final : public PoppedBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/CloudBall.prefab";

    int SurplusClear() const override { return layerNum; }
    void Release() override;
    void OnInitData() override;
    void OnCollision(BallStyle ballStyle) override;
    void DrawBall() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;

    int layerNum = 2;

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
    const char* ClassName() const override { return "CloudBall"; }
};
