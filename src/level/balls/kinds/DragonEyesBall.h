#pragma once
// The dragon: asleep in its chain, woken for 600 logic frames by a run of its own colour beside
// it (or any clear reaching it); a second such hit while it is awake removes it. It falls asleep
// again by itself. Open is awake here.
#include "level/balls/kinds/KindBall.h"
#include "level/balls/kinds/TimedOpenBall.h"

class DragonEyesBall final : public KindBall<DragonEyesBall, TimedOpenBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/DragonEyesBall.prefab";
    static constexpr const char* kName = "DragonEyesBall";
    static constexpr int kAwakeFrames = 600;

    void UpdateLogic() override;
    void OnInitData() override;
    // The skin of its clear colour and the idle of its state: "awake_idle", or "sleep_idle" (the
    // sleeping pose carries its drifting z's). Waking and falling asleep play "awake" and "sleep"
    // first (RefreshSkin).
    void DrawBall() override;
    void RefreshSkin() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void ResetKind();
};
