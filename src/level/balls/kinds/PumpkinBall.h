#pragma once
// The pumpkin: a shell over its body. A run cleared beside it knocks the shell off, the next one
// clears it; a pumpkin without its shell that another pumpkin slams into while a gap closes
// grows it back.
#include "level/balls/kinds/LayeredBall.h"

class PumpkinBall final : public LayeredBall<PumpkinBall, 2> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/PumpkinBall.prefab";
    static constexpr const char* kName = "PumpkinBall";

    void OnInitData() override;
    void DrawBall() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void SetLayer(int layer) override;

private:
    plat::GameObject* Shell() const;
};
