#pragma once
// The elf: a colour ball that, when cleared, sends a sprite to clear one well-chosen ball.
#include "level/balls/kinds/SpecialBall.h"

class SpriteBall final : public SpecialBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/SpriteBall.prefab";

    void OnInitData() override;
    void RefreshSkin() override;
    void DrawBall() override { RefreshSkin(); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void Release() override;
    // The skin of its colour ("orange" ... "white"; "purple" for anything else).
    const char* Skin() const;

protected:
    void OnInit() override;
    const char* ClassName() const override { return "SpriteBall"; }
};
