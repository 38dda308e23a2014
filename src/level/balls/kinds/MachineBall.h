#pragma once
// A machine part. A machine is a row of touching parts, from a first part (role 1) through middle
// parts (role 0) to a last part (role 2); each part shows index 1 or 2 and a hit flips it. When
// every part from the first to the last shows the first part's index, the machine completes and
// its parts go together. A machine whose last part comes to touch the next machine's first part
// merges with it. The last part marks the parts still to flip as the flights' targets.
#include "level/balls/kinds/KindBall.h"
#include "level/balls/kinds/OwnParams.h"

class MachineBall final : public KindBall<MachineBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/MachineBall.prefab";
    static constexpr const char* kName = "MachineBall";
    // Time a completed part stays shown before it goes, and the steam puff of a hit or a merge.
    static constexpr int kCompleteMs = 600;
    static constexpr int kSteamMs = 1000;

    enum Role { Middle = 0, First = 1, Last = 2 };

    void EarlyUpdateLogic() override;
    void UpdateLogic() override;
    void LateUpdateLogic() override;
    void OnInitData() override;
    void OnCollision(BallStyle ballStyle) override;
    void DrawBall() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    BallStyle SuckStyle(int) override { return BallStyle::Machine; }
    void RefreshVo() override;
    void ResetKind();
    // The last part's marks: the parts of the minority index become the flights' targets.
    void SortSelect();

    // The part index is kept by the pooled object (a part made without parameters takes it).
    int spriteIndex = 1;
    int autoValue = 0;
    int role = Middle;
    bool onInit = false;
    ClearType m_ClearType = ClearType::Normal;
    bool isClearError = false;
    bool steamShown = false;
    bool colourShown = false;

private:
    static bool IsPart(const BaseBall* b) { return b && b->Style() == BallStyle::Machine; }
    void WriteBack();
    bool Complete();
    void Merge();
    void Steam();
    // A completed part out of its chain, stepped with the loose balls until it goes.
    bool Waiting() const { return m_GoFrame > 0; }
    void Go();

    // Logic frames (not timers: a replay repeats them and they allocate nothing).
    int m_SteamUntil = 0;
    int m_GoFrame = 0;
    int m_GoIndex = 0;
    ClearAudioType m_GoAudio = ClearAudioType::Normal;
    OwnParams m_Params;
};
