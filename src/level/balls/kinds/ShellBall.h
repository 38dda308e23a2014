#pragma once
// The shell: closed, a hit (a run beside it or a clear that reaches it) opens it; open, the next
// hit clears it. It closes again 6 s after opening.
#include "level/balls/kinds/KindBall.h"

class ShellBall final : public KindBall<ShellBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/ShellBall.prefab";
    static constexpr const char* kName = "ShellBall";
    static constexpr bool kGreys = false;
    static constexpr int kOpenFrames = 300;

    void UpdateLogic() override;
    int SurplusClear() const override {
        surplusClear = isOpen ? 1 : 2;
        return surplusClear;
    }
    // Closed ("default") or open ("open"); opening plays the "animation" pose first.
    void RefreshSkin() override {
        if (!IsLoaded()) return;
        DrawColour(false);
        m_Skeleton.SetSkin(isOpen ? "open" : "default");
    }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    void DrawBall() override { RefreshSkin(); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void ResetKind();

    int targetFrame = 0;  // absolute logic frame at which an open shell closes
    bool isOpen = false;
};
