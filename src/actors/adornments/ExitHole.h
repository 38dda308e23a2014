#pragma once
// The start hole of a track, out of which its balls come; its picture follows the track theme.
#include "actors/BaseAdornment.h"

class ExitHole final : public BaseAdornment {
public:
    ExitHole() : BaseAdornment("ExitHole") {}
    // The picture name of a track theme's start hole.
    static int SpriteNumber(int pathStyle) { return pathStyle == 10 ? 953 : pathStyle * 100 + 3; }

protected:
    void Draw() override;
};
