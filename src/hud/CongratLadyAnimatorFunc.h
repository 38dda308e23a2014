#pragma once
// The main levels' win celebration: its badge counts the win streak.
#include "hud/WinAnimatorFunc.h"

class CongratLadyAnimatorFunc final : public WinAnimatorFunc {
public:
    int Count() const override;
    // CupWinning_1 below 2, CupWinning_2_3 for 2 or 3, CupWinning_4 for 4, CupWinning_5 above.
    bool BadgeShows(int i, int n) const override;
    const char* WinningStep() const override { return "CupWinning"; }
};
