#pragma once
// Swaying sea grass (styles 481-490): style - 480 picks its skin and its idle animation.
#include "actors/BaseAdornment.h"

class SeaGrass final : public BaseAdornment {
public:
    SeaGrass() : BaseAdornment("SeaGrass") {}
    static int Variant(int style) { return style - 480; }

protected:
    void Draw() override;
};
