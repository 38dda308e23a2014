#pragma once
// The ginger man: three hits remove it (a run of any colour beside it, or any clear reaching it).
// While it lives it casts a spell every 600 logic frames that turns a colour ball of the level
// into a ginger ball; with no ball to aim at it looks again every 50 frames.
#include <vector>

#include "level/balls/kinds/KindBall.h"

class GingerManBall final : public KindBall<GingerManBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/GingerManBall.prefab";
    static constexpr const char* kName = "GingerManBall";
    static constexpr int kCastFrames = 600;
    static constexpr int kPollFrames = 50;
    // The spell leaves this long into the cast animation (367 ms), in logic frames.
    static constexpr int kSpellDelayFrames = 18;

    GingerManBall() { m_Scratch.reserve(256); }
    void UpdateLogic() override;
    int SurplusClear() const override {
        surplusClear = ClearCount <= 0 ? 3 : ClearCount == 1 ? 2 : 1;
        return surplusClear;
    }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    // Skin "cracker_1".."cracker_3" by the hits taken, "idle" looping; a hit during a cast shows
    // its new skin when the cast ends.
    void DrawBall() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void ResetKind();

    int ClearCount = 0;  // hits taken
    float waitTime = 12;
    int targetFrame = 0;  // the next cast is due after this frame
    int checkFrame = 0;   // the next look for a target while none was found
    bool isMagic = true;  // it casts at all
    bool isCheck = false;
    bool isDelay = false;  // a cast is under way

private:
    void ShowSkin();
    int m_SpellFrame = 0;
    std::vector<BaseBall*> m_Scratch;
};
