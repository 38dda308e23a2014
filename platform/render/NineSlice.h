#pragma once
// Cuts a nine-slice picture into the patches that cover a rectangle: corners keep their size,
// edges stretch along one axis, the centre along both. Borders that do not fit shrink evenly.
#include "platform/engine/Math.h"

namespace plat {

struct SlicePatch {
    Vector2 min, max;  // local rectangle, origin at the centre, y up
    // The patch's texture rectangle (v down): the bottom-left corner of min..max reads
    // (uvMin.x, uvMax.y), the top-right corner (uvMax.x, uvMin.y).
    Vector2 uvMin, uvMax;
};

class NineSlice {
public:
    // size: the rectangle in drawing units. rect: the sprite in the texture (pixels x, y, w, h),
    // tex: the texture size. borderPx: left, bottom, right, top in pixels; unitsPerPixel: how large
    // a border pixel is drawn. Returns the number of patches written (at most 9; empty ones skipped).
    static int Build(Vector2 size, const int rect[4], Vector2 tex, const float borderPx[4],
                     float unitsPerPixel, SlicePatch out[9]);
};

}  // namespace plat
