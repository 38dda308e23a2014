#pragma once
// Sprite addresses to picture files under the data folder. An address is
//   "<path>"          a picture file; a path without an extension also tries ".png" and ".jpg";
//   "<path>#<frame>"  a frame of a sprite sheet or atlas, by index or by name, cut from the
//                     picture at <path> as its "<path>.frames.json" lists it;
//   "<path>.mat"      a material file (JSON) whose "texture" names the picture.
// A picture's nine-slice borders come from "<path>.meta.json" ({"border": [l, b, r, t]}, in
// pixels) or, for a frame, from the sheet's "borders". Results are cached per address; an
// address that resolves to nothing is logged once and renderers draw a placeholder for it.
#include <string>
#include <string_view>

namespace plat {

struct SpriteInfo {
    std::string file;      // full path of the picture file
    int x = 0, y = 0;      // the sprite's part of the picture, in pixels from the top left;
    int w = 0, h = 0;      // w == 0 means the whole picture
    float border[4] = {};  // nine-slice borders in pixels: left, bottom, right, top
    bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

class Sprites {
public:
    // True when the address resolves to a picture file (the file is not decoded here).
    static bool Exists(std::string_view address);
    // The picture behind an address, or nullptr. Cached: a repeated lookup does not allocate.
    static const SpriteInfo* Resolve(std::string_view address);
    // Same, without logging a miss (for tools that list misses themselves).
    static const SpriteInfo* ResolveQuiet(std::string_view address);
    // Forgets every cached answer (also done by Engine::Reset).
    static void Clear();
};

}  // namespace plat
