#pragma once
// The gravestone: hit directly it sends the reverse skill to the shooter; otherwise it only
// breaks. It is silent at the level-end sweep.
#include "level/balls/kinds/DirectHitBall.h"

class ReverseBall final : public DirectHitBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/CommonSpriteBall.prefab";

    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void Release() override;

protected:
    void OnInit() override;
    const char* ClassName() const override { return "ReverseBall"; }
};
