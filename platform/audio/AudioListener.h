#pragma once
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"

namespace plat {

// The ear of the scene; its volume scales every source.
class AudioListener final : public ComponentT<AudioListener> {
public:
    static float volume() { return s_Volume; }
    static void SetVolume(float v) { s_Volume = v < 0 ? 0 : (v > 1 ? 1 : v); }

private:
    static inline float s_Volume = 1;
};

}  // namespace plat
