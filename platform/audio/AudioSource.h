#pragma once
// A sound emitter: one clip with volume, pitch, loop and mute, plus fire-and-forget one-shots.
// It keeps its own playback clock on unscaled time (a paused game does not bend sounds), so
// isPlaying and time behave the same with the silent backend as with a device.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace plat {

class AudioSource final : public ComponentT<AudioSource> {
public:
    AudioSource() = default;
    // A copy takes the clip and settings, not the playing state.
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    float volume = 1;
    float pitch = 1;  // scales the clock; the device plays at normal speed
    bool loop = false;
    bool mute = false;

    // Setting a clip stops the source and rewinds it.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    void SetClipName(const std::string& name);  // through AudioClips::Get
    const AudioClip* clip() const { return m_Clip.get(); }
    const std::string& clipName() const;

    // Restarts when already playing; resumes a paused source; starts at time() otherwise.
    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    void Stop();  // also ends one-shots and rewinds
    void Pause();
    void UnPause();

    // Playing and not paused (one-shots count too).
    bool isPlaying() const;
    bool isPaused() const { return m_Paused; }
    float time() const { return m_Time; }
    // Seeks within the clip (clamped); applies to the next Play when stopped.
    void SetTime(float seconds);

    // Advances the clocks by dt seconds of real time.
    void Advance(float dt);
    void Update(float dt) override;

    void Awake() override;
    void OnDisable() override;
    void Deserialize(const nlohmann::json& props) override;

private:
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float time = 0;
        float scale = 1;
        AudioVoice voice;
    };
    float EffectiveVolume(float scale = 1) const;
    void StartVoice();

    std::shared_ptr<const AudioClip> m_Clip;
    bool m_Playing = false;
    bool m_Paused = false;
    float m_Time = 0;
    float m_Delay = 0;
    float m_LastVolume = -1;
    AudioVoice m_Voice;
    std::vector<OneShot> m_OneShots;
};

}  // namespace plat
