#pragma once
// One pooled voice of the sound manager: an audio source that plays one clip, can pause,
// continue and stop with short fades, and hands itself back to the manager when it ends.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class AudioSource;
class AudioClip;
}  // namespace plat

class SoundItem final : public plat::ComponentT<SoundItem> {
public:
    SoundItem() = default;
    SoundItem(const SoundItem& o) : ComponentT(o) {}

    std::string clipName;
    std::shared_ptr<const plat::AudioClip> clip;
    bool isLoop = false;
    float volume = 1;
    float delay = 0;
    bool isPlaying = false;
    bool isPause = false;

    void Awake() override;
    void Update(float dt) override;
    void Play();
    void Pause(bool isFade);
    void Continue();
    void Stop(bool isFade);
    void AudioPause();
    void AudioUnPause();
    void AddPlayEndListener(std::function<void()> endCallback) { playEndCallback = std::move(endCallback); }
    plat::AudioSource* Source() const { return audioSource.Get(); }

private:
    enum class Fade { None, Pause, Continue, Stop };
    plat::Handle<plat::AudioSource> audioSource;
    Fade m_Fade = Fade::None;
    float m_FadeStep = 0;
    std::function<void()> playEndCallback;
};
