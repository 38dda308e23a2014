#pragma once
// Loads clips by name from data/Audio/<name>.wav or .ogg and caches them. A name without a
// file yields a silent clip of 1 s (logged once per name), so the game runs without sounds.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace plat {

class AudioClips {
public:
    static constexpr float kMissingLength = 1.0f;
    // Never null. Names are relative paths: "..", absolute paths and backslashes are refused.
    static std::shared_ptr<const AudioClip> Get(const std::string& name);
    static bool IsCached(const std::string& name);
    // Drops the cache; sources keep the clips they hold.
    static void Clear();
    // Length in seconds from a WAV or Ogg Vorbis file's headers; negative when unreadable.
    static float ReadLength(const std::string& path);
};

}  // namespace plat
