#pragma once
// Sprite lookup by path. No art ships with the game, so renderers draw placeholders whenever
// Exists answers false; this only says whether a picture file is there.
#include <string_view>

namespace plat {

class Sprites {
public:
    // True when data/<path> is an existing file.
    static bool Exists(std::string_view path);
};

}  // namespace plat
