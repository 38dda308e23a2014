#include "platform/engine/Math.h"

namespace plat {

Color Color::FromName(const char* name) {
    // FNV-1a, then a bright-ish hue so placeholders stay visible on a dark background.
    uint32_t h = 2166136261u;
    for (const char* p = name; p && *p; ++p) h = (h ^ static_cast<uint8_t>(*p)) * 16777619u;
    auto ch = [&](int shift) { return 0.35f + static_cast<float>((h >> shift) & 0xFF) / 255.0f * 0.65f; };
    return {ch(0), ch(8), ch(16), 1.0f};
}

}  // namespace plat
