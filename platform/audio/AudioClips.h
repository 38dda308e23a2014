#pragma once
// Loads clips by name from data/Audio/<name>.wav or .ogg and caches them. A name without a
// file yields a silent clip (logged once per name) as long as the clip-length table
// (data/Audio/ClipLengths.json, {"lengths": {name: seconds}}) says, or 1 s for a name it lacks,
// so the game runs and times its sounds the same without them.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace plat {

class AudioClips {
public:
    static constexpr float kMissingLength = 1.0f;
    static constexpr const char* kLengthTable = "Audio/ClipLengths.json";
    // Never null. Names are relative paths: "..", absolute paths and backslashes are refused.
    static std::shared_ptr<const AudioClip> Get(const std::string& name);
    static bool IsCached(const std::string& name);
    // Length of the silent stand-in for a clip without a file.
    static float SilentLength(const std::string& name);
    // Drops the cache and the length table; sources keep the clips they hold.
    static void Clear();
    // Drops one clip from the cache (a decoded music piece is megabytes); whoever holds it keeps
    // it, and the next Get loads it again.
    static void Forget(const std::string& name);
    // Length in seconds from a WAV or Ogg Vorbis file's headers; negative when unreadable.
    static float ReadLength(const std::string& path);
};

}  // namespace plat
