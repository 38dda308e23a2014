#pragma once
// The vine spirit: a timer in the chain. A run ending next to it (or any clear) before 12 s
// removes it; 2 s before its time it shakes, and when the time is up it bursts and throws vines
// over up to three balls (plain colour balls first, then thinly covered ones). A re-made spirit
// keeps its time left, at least 2 s.
#include <vector>

#include "level/balls/kinds/NeighbourClearBall.h"

class VineSpriteBall final : public NeighbourClearBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/VineSpriteBall.prefab";
    static constexpr int kWaitFrames = 600;  // 12 s
    static constexpr int kVines = 3;

    VineSpriteBall();
    void UpdateLogic() override;
    void OnInitData() override;
    void RefreshSkin() override;
    void DrawBall() override { RefreshSkin(); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void Release() override;
    // The next vine's target (marked as taken), or none.
    BaseBall* SelectTargetBall();

    float waitTime = 12;
    int deidTargetFrame = 0;
    int flickerFrame = 100;
    bool isClear = false;
    bool isFlicker = false;

protected:
    void OnInit() override;
    const char* ClassName() const override { return "VineSpriteBall"; }

private:
    std::vector<BaseBall*> m_Candidates;
};
