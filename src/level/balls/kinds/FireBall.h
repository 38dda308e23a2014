#pragma once
// The fire ghost: a timer in the chain. A run ending next to it (or any clear) before 13 s puts
// it out; 2 s before its time it turns angry, and when the time is up it burns its two touching
// neighbours: a plain colour ball becomes a lava ball, another ghost turns angry at once, any
// other ball is cleared. The time left survives a back-out.
#include "level/balls/kinds/NeighbourClearBall.h"

class FireBall final : public NeighbourClearBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/FireBall.prefab";
    static constexpr int kWaitFrames = 650;  // 13 s
    static constexpr float kBurnReach = 123;

    void UpdateLogic() override;
    void SetGrey(bool) override {}
    void OnInitData() override;
    void DrawBall() override {}
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void Release() override;
    // Another ghost's burn reached it: unless already angry, angry now and burning in 2 s.
    void SetBomb();

    float waitTime = 13;
    int targetFrame = 0;
    int flickerFrame = 100;
    bool isAnim = false;
    bool isTimeEnd = false;

protected:
    void OnInit() override;
    const char* ClassName() const override { return "FireBall"; }

private:
    void Burn(BaseBall* ball);
    void ShowAngry(bool angry);
};
