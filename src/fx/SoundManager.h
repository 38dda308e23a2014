#pragma once
// All audio of the game: one music and one ambience channel (looping, each remembering where
// every piece stopped, fading in over 2 s) and sound effects on a pool of voices. Sound effects
// pass three throttles: the sound switch, an optional minimum gap since the last gap-tested
// sound, and a repeat guard on the collect and break sounds a burst of clears would stack.
// One component on a persistent object, made by CreateInstance.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/MSingleton.h"
#include "platform/engine/Handle.h"

namespace plat {
class AudioSource;
class AudioClip;
}  // namespace plat
class SoundItem;

class SoundManager final : public MSingleton<SoundManager> {
public:
    SoundManager() = default;
    SoundManager(const SoundManager& o) : MSingleton(o) {}
    std::unique_ptr<plat::Component> Clone() const override { return std::make_unique<SoundManager>(*this); }

    // The manager's object (music and ambience sources, voices), kept across scene loads.
    static SoundManager* CreateInstance();

    // Plays a sound effect by clip name; none when a throttle refuses it or no manager exists.
    // delay in seconds before the voice starts; globalDelay in milliseconds of required gap.
    static SoundItem* PlayAudioEffect(std::string_view audioEffectName, bool bool_IsLoop = false,
                                      float delay = 0, std::optional<int> globalDelay = std::nullopt);
    static void StopLoopAudio(std::string_view clipName);
    void StopAllAudio();
    void LoopAudioPause();
    void LoopUnPauseMusic();
    void PlayBgMusic(const std::string& audioName, bool isReplay = false);
    void PlayEnvMusic(const std::string& audioName, bool isReplay = false);
    void PlayBgAndEnvMusic(const std::string& bgAudioName, const std::string& envAudioName, int delayTime);
    // The level's music by its path style (boss levels have their own).
    void PlayGameBG();
    // Music and ambience for a path style; false for a style without a row.
    static bool MusicForPathStyle(int pathStyle, int mapStyle, std::string& music, std::string& ambience);
    void SetMusicVolume(float volume);
    void PauseMusic();
    void StopBGaudio();
    void UnPauseMusic();
    void ReBGaudio();
    void StopEnvMusic();
    float GetBGaudioTime() const;

    void Awake() override;
    void Update(float dt) override;
    void RecycleItem(SoundItem* item);

    float soundVolumeScale = 1;
    float globalDelay = 0;

    plat::AudioSource* BgSource() const { return bgAudioSource.Get(); }
    plat::AudioSource* EnvSource() const { return envAudioSource.Get(); }
    int UsedCount(const std::string& name) const;
    size_t IdleCount() const { return soundItemStack.size(); }
    bool HasPendingEnv() const { return m_EnvDelay >= 0; }

private:
    struct MusicFade {
        float start = 0, elapsed = 0;
        bool running = false;
    };
    SoundItem* MakeItem();
    SoundItem* Play(std::string_view name, bool isLoop, float delay, std::optional<int> gap);
    std::shared_ptr<const plat::AudioClip> GetAudioClip(const std::string& name);
    void PlayMusic(plat::AudioSource* src, MusicFade& fade, const std::string& audioName, bool isReplay);
    static void StepFade(plat::AudioSource* src, MusicFade& fade, float dt);

    std::unordered_map<std::string, std::shared_ptr<const plat::AudioClip>> _soundDictionary;
    plat::Handle<plat::AudioSource> bgAudioSource, envAudioSource;
    std::vector<SoundItem*> soundItemList;
    std::unordered_map<std::string, int> soundCountDict;
    std::vector<SoundItem*> soundItemStack;
    std::unordered_map<std::string, float> m_Dict_MusicTime;
    std::unordered_map<std::string, int> notThreeSoundNames;
    std::string m_Name;
    MusicFade m_BgFade, m_EnvFade;
    float m_EnvDelay = -1;
    std::string m_EnvName;
    int m_WarmUp = 0;
};
