#pragma once
// The cat box. Any clear reaching it (a shot beside it, a blast, a flight, but not a run beside
// it) opens it with the cat out, and the next one closes it again. A touching group of boxes all
// open goes together: out of the chain at once, gone 600 ms later, holding the level's result
// while it waits.
#include "level/balls/kinds/KindBall.h"
#include "level/balls/kinds/OwnParams.h"

class PeekabooBall final : public KindBall<PeekabooBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/PeekabooBall.prefab";
    static constexpr const char* kName = "PeekabooBall";
    static constexpr int kGoneMs = 600;

    void EarlyUpdateLogic() override;
    void UpdateLogic() override;
    void LateUpdateLogic() override;
    int SurplusClear() const override {
        surplusClear = ClearCount > 0 ? 0 : 1;
        return surplusClear;
    }
    void CheakClear() override;
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    // The cat out ("cat_idle" looping) or the box closed ("cat_closedidle"); a toggle plays
    // "cat_appear" or "cat_back" first.
    void DrawBall() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void ResetKind();

    bool IsOpen() const { return ClearCount > 0; }
    static bool IsBox(const BaseBall* b) { return b && b->Style() == BallStyle::Peekaboo; }

    int ClearCount = 0;  // 0 closed, 1 or more the cat is out
    bool Check = true;   // the group check is due

private:
    // Open as its description says (the group check reads the others' descriptions).
    static bool IsOpenByVo(const BaseBall* b);
    void GroupCheck();
    void Leave(int index);
    void Gone();
    // Leaving: out of its chain and among the loose balls until its frame comes, in logic frames
    // so a replay repeats it and nothing is allocated.
    bool Waiting() const { return m_GoneFrame > 0; }

    int m_GoneFrame = 0;
    int m_GoneIndex = 0;
    OwnParams m_Params;
};
