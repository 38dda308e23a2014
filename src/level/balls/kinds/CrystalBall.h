#pragma once
// The crystal: two halves with a colour each, the prev half facing the head side of its chain and
// the next half facing the tail side. A run of a half's colour cleared on that half's side breaks
// it; the crystal goes when both are broken. The halves' colours also decide which gaps close.
#include "level/balls/kinds/KindBall.h"

namespace EventType {
struct MatchClear;
}

class CrystalBall final : public KindBall<CrystalBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/CrystalBall.prefab";
    static constexpr const char* kName = "CrystalBall";
    static constexpr BallStyle kNone = static_cast<BallStyle>(-1);

    int SurplusClear() const override {
        surplusClear = 2 - static_cast<int>(prevIsCleared) - static_cast<int>(nextIsCleared);
        return surplusClear;
    }
    void OnInitData() override;
    void OnCollision(BallStyle) override {}
    void DrawBall() override { DrawColour(false); }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    // The colour of the half facing the gap: the next half for 0 (the gap is behind the crystal),
    // the prev half otherwise.
    BallStyle SuckStyle(int extraParam) override { return extraParam == 0 ? nextStyle : prevStyle; }
    void RefreshVo() override;
    void ResetKind();
    // Whether a half that is still whole shows this colour (the shooter keeps such colours).
    bool CarriesColour(BallStyle colour) const;
    static void MatchClearCallback(BaseBall* self, const EventType::MatchClear& e);

    BallStyle prevStyle = kNone;
    BallStyle nextStyle = kNone;
    bool prevIsCleared = false;
    bool nextIsCleared = false;

private:
    void HalfBroken(BallStyle colour, plat::Vector3 at);
};
