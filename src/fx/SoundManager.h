#pragma once
// Sounds of the game by name.
// TODO(SoundManager): clips, music, volume settings and the pooled sound items are not built
// yet; a sound request is only logged.
#include <string_view>

class SoundManager {
public:
    static void PlayAudioEffect(std::string_view name);
};
