#pragma once
// The audio backend: SDL2_mixer when a device opens, otherwise silent. Sources keep their own
// clocks either way; the device only renders what they play. Pitch is not rendered.
namespace plat {

class AudioClip;

// One playing sound on the backend.
struct AudioVoice {
    int channel = -1;
    const void* chunk = nullptr;  // what the channel was given, to tell a reused channel apart
    void* partial = nullptr;      // a chunk started part-way through, owned by the voice
};

class Audio {
public:
    // Opens the device when allowed and possible; returns whether it did. Headless runs and
    // tests pass false. Calling again re-initialises (the clip cache is dropped).
    static bool Init(bool allowDevice);
    static void Shutdown();
    static bool usingDevice();

    // Starts clip at offset seconds; no-op in silent mode or for clips without samples.
    static void Start(AudioVoice& v, const AudioClip& clip, float offset, bool loop, float volume);
    static void Stop(AudioVoice& v);
    static void SetPaused(AudioVoice& v, bool paused);
    static void SetVolume(AudioVoice& v, float volume);
    static bool active(const AudioVoice& v) { return v.channel >= 0; }
};

}  // namespace plat
