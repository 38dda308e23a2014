#pragma once
// The event levels' win celebration: its badge counts the star race's multiplier, and its
// character plays its entrance.
#include "hud/WinAnimatorFunc.h"

class StarAnimatorFunc final : public WinAnimatorFunc {
public:
    int Count() const override;
    // CupWinning_1 below 2, CupWinning_3 for 2..4, CupWinning_5 for 5, CupWinning_10 above.
    bool BadgeShows(int i, int n) const override;
    const char* WinningStep() const override { return "StarWinning"; }

protected:
    void StartGirl() override;

private:
    plat::Sequence m_Girl;
};
