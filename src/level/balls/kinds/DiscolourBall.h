#pragma once
// A colour ball that changes colour: a random clear colour from the level's colour list at
// creation, then a different one every 5 s of logic time, unless a colour flight has chosen it.
#include "level/balls/kinds/KindBall.h"

class DiscolourBall final : public KindBall<DiscolourBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/DiscolourBall.prefab";
    static constexpr const char* kName = "DiscolourBall";
    static constexpr bool kGreys = false;
    static constexpr float changeSpace = 5;

    void UpdateLogic() override;
    void OnInitData() override;
    void OnCollision(BallStyle ballStyle) override;
    void DrawBall() override;
    void RefreshSkin() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    // Draws and applies a new colour (never the current one once set up).
    void Discolour();
    void ResetKind();

    bool isInited = false;
    float changeCount = 0;
};
