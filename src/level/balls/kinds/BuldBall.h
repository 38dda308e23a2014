#pragma once
// A light bulb. A run cleared beside a bulb lights it, or, when it is already lit, the next
// unlit bulb along its touching string. Once every bulb of a touching string is lit the string
// goes off together, from the back, one bulb every 0.1 s. A bulb is never removed otherwise.
#include "level/balls/kinds/KindBall.h"
#include "level/balls/kinds/OwnParams.h"

namespace EventType {
struct MatchClear;
}

class BuldBall final : public KindBall<BuldBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/BuldBall.prefab";
    static constexpr const char* kName = "BuldBall";
    // A string goes off after this long, plus kStepMs per place from the back.
    static constexpr int kOffMs = 400;
    static constexpr int kStepMs = 100;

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
    void DrawBall() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void ResetKind();
    static void MatchClearCallback(BaseBall* self, const EventType::MatchClear& e);

    int ClearCount = 0;  // 0 off, 1 lit
    bool Check = true;   // the string must be examined again

private:
    static bool IsBulb(const BaseBall* b) { return b && b->Style() == BallStyle::BuldBall; }
    // Lit as its description says (the value a bulb saves when it lights).
    static bool IsLit(const BaseBall* b);
    static bool OnScreen(const BaseBall* b) { return b->progress > 82 && b->layer > 4; }
    // This bulb and the touching bulbs behind and in front, back first, when all are lit.
    bool GatherString(bool withBehind);
    void GoOff(int index, ClearAudioType audioType);
    void Off();
    // Going off: out of its chain, stepped with the loose balls until its frame comes. Logic
    // frames rather than timers, so a replay repeats them and nothing is allocated.
    bool Waiting() const { return m_OffFrame > 0; }

    int m_OffFrame = 0;
    int m_OffIndex = 0;
    bool m_OffNeeded = false;
    ClearAudioType m_OffAudio = ClearAudioType::Normal;
    OwnParams m_Params;
};
