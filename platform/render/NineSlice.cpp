/*
 * Splits a rectangle into a three by three grid, using four cut positions per axis for the
 * geometry and four matching ones for the texture. Build limits the borders to the sprite first,
 * then shrinks their drawn size to fit the rectangle, and finally writes the non-empty cells.
 */
#include "platform/render/NineSlice.h"

#include <algorithm>

namespace plat {

int NineSlice::Build(Vector2 size, const int rect[4], Vector2 tex, const float borderPx[4],
                     float unitsPerPixel, SlicePatch out[9]) {
    if (size.x <= 0 || size.y <= 0 || tex.x <= 0 || tex.y <= 0) return 0;
    const float rw = static_cast<float>(rect[2]), rh = static_cast<float>(rect[3]);
    // Borders in pixels never exceed the sprite itself.
    float l = std::clamp(borderPx[0], 0.0f, rw), r = std::clamp(borderPx[2], 0.0f, rw - l);
    // The bottom border is served first and the top gets the rest: with a height of 10, borders of
    // 8 and 5 become 8 and 2.
    float b = std::clamp(borderPx[1], 0.0f, rh), t = std::clamp(borderPx[3], 0.0f, rh - b);
    float lu = l * unitsPerPixel, ru = r * unitsPerPixel, bu = b * unitsPerPixel, tu = t * unitsPerPixel;
    // Borders drawn 30 and 10 wide in a width of 20 are halved to 15 and 5. Only the drawn size
    // changes; l and r still select the full border from the texture.
    if (lu + ru > size.x) {
        float k = size.x / (lu + ru);
        lu *= k;
        ru *= k;
    }
    if (bu + tu > size.y) {
        float k = size.y / (bu + tu);
        bu *= k;
        tu *= k;
    }
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    const float xs[4] = {-hx, -hx + lu, hx - ru, hx};
    const float ys[4] = {-hy, -hy + bu, hy - tu, hy};  // bottom to top
    const float x0 = static_cast<float>(rect[0]), y0 = static_cast<float>(rect[1]);
    const float us[4] = {x0 / tex.x, (x0 + l) / tex.x, (x0 + rw - r) / tex.x, (x0 + rw) / tex.x};
    // Texture rows run top-down, so the bottom band of the rectangle reads the sprite's last rows.
    const float vs[4] = {(y0 + rh) / tex.y, (y0 + rh - b) / tex.y, (y0 + t) / tex.y, y0 / tex.y};
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // A zero border gives an empty band, so a sprite without borders yields just the
            // centre patch.
            if (xs[col + 1] - xs[col] <= 1e-6f || ys[row + 1] - ys[row] <= 1e-6f) continue;
            out[n++] = {{xs[col], ys[row]},
                        {xs[col + 1], ys[row + 1]},
                        {us[col], vs[row + 1]},
                        {us[col + 1], vs[row]}};
        }
    return n;
}

}  // namespace plat
