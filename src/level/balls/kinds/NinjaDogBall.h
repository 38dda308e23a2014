#pragma once
// The ninja dog: takes three clears. At each of the first two it escapes, leaves a grass ball
// in its place and lands again further ahead in its chain (at a ball drawn with the level's
// generator); while escaping it ignores clears. The third clear removes it. A run ending next to
// it, of any colour, counts as a clear.
#include "level/balls/kinds/NeighbourClearBall.h"

class NinjaDogBall final : public NeighbourClearBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/NinjaDogBall.prefab";
    // Logic frames of the escape animation before it lands (0.6 s).
    static constexpr int kEscapeFrames = 30;

    void UpdateLogic() override;
    int SurplusClear() const override;
    void OnInitData() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void Release() override;
    // Leaves a ball of `style` in its place and lands ahead in its chain.
    void NinjaDogSkill(BallStyle style);
    // "3", "2" or "1" by the layers left.
    const char* Skin() const;

    int layerNum = 3;
    bool isClear = true;
    int landFrame = 0;  // logic frame the escape ends, 0 while resting
    plat::Vector3 skewingVec{0, -12.7f, 0};

private:
    // The landing's "insert" arguments, kept so a landing allocates nothing.
    StateArgs m_LandArgs = StateArgs(4);

protected:
    void OnInit() override;
    const char* ClassName() const override { return "NinjaDogBall"; }
};
