#pragma once
// The lightning ball: a colour ball of its own look that, when cleared, sends one lightning bolt
// a moment later to the best target ball (owl statues first). While a bolt is pending the level's
// result waits.
#include "level/balls/kinds/SpecialBall.h"

class FlashBall final : public SpecialBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/FlashBall.prefab";

    void OnInitData() override;
    void RefreshSkin() override;
    void DrawBall() override { RefreshSkin(); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void Release() override;

    // Picks the bolt's target when it fires and clears it; nothing without a target.
    static void Bolt(GameData* data);
    // The sprite the ball wears ("124_4" without a colour of its own).
    const char* SpriteName() const;

protected:
    void OnInit() override;
    const char* ClassName() const override { return "FlashBall"; }
};
