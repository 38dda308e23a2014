#pragma once
// The gravestone: hit directly it sends the reverse skill to the shooter; otherwise it only
// breaks. It is silent at the level-end sweep.
#include "level/balls/kinds/DirectHitBall.h"

class ReverseBall final : public DirectHitBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/ReverseBall.prefab";

    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void Release() override;
    // The gravestone picture (its intro card's) in its own colours.
    void DrawBall() override;

protected:
    void OnInit() override;
    const char* ClassName() const override { return "ReverseBall"; }
};
