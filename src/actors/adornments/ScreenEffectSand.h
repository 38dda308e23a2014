#pragma once
// Four sand streaks crossing the screen at changing heights: every streak once per cycle of four,
// in random order, 20 to 24 seconds apart, never at nearly the height of the one before. Drawn
// from the engine's own generator on real time; it never touches play.
#include <vector>

#include "actors/BaseAdornment.h"
#include "platform/routines/Routines.h"

class ScreenEffectSand final : public BaseAdornment {
public:
    ScreenEffectSand() : BaseAdornment("ScreenEffectSand") { indexes.reserve(4); }
    // A drawn height moved away from the last one when the two are within 299.
    static int NextHeight(int drawn, int lasty);
    void Reset();
    void Release() override;

    std::vector<int> indexes;
    int miny = -800;
    int maxy = 800;
    int lasty = 0;
    float delay = 0;

protected:
    void Draw() override;

private:
    plat::Routine Looping();
    plat::RoutineHandle task;
};
