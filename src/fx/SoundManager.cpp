/*
 * Starts, throttles and reuses sound effect voices and drives the music and ambience sources. An
 * effect goes from Play to an idle or new voice, stays in soundItemList while in use and returns
 * to soundItemStack through RecycleItem, which SoundItem::Stop calls. soundCountDict holds the
 * voices in use per clip, and the repeat guard relies on it. Music goes through PlayMusic, which
 * stores the old piece's position and begins a fade that Update carries on. Update also counts
 * down a delayed ambience start and builds the first idle voices.
 */
#include "fx/SoundManager.h"

#include <algorithm>
#include <array>

#include "core/Log.h"
#include "core/UtilsTime.h"
#include "fx/SoundItem.h"
#include "hud/SettingManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "level/elements/ResultElement.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

namespace {
// Collect and break sounds that a burst of clears would otherwise stack.
constexpr const char* kGuarded[] = {"Match_sandball",
                                    "Match_bubble",
                                    "Match_cloud",
                                    "Match_elves",
                                    "Match_vineball",
                                    "Match_Candy",
                                    "RockBallRolling",
                                    "Match_chains",
                                    "Match_Grass",
                                    "Match_Dino01",
                                    "Match_Jelly",
                                    "MovesScore",
                                    "Match_FlameSpirit_Boom",
                                    "Match_YarnBallsBreak",
                                    "Match_Cat_YarnBalls",
                                    "GetFish",
                                    "Match_GunBag",
                                    "Match_Sword",
                                    "SwordInBarrel",
                                    "SwordInPirate",
                                    "Match_SwordBreak",
                                    "TargetBreak",
                                    "Match_Onigiri",
                                    "Match_OnigiriCollect",
                                    "Boss_Clown_Out",
                                    "Match_MerryLights01",
                                    "Match_MerryLights02",
                                    "Match_Pumpkin",
                                    "Match_PumpkinRecover"};
constexpr int kWarmVoices = 5;
// Room for the longest clip name, so a voice taking another clip keeps its name's storage.
constexpr size_t kClipNameRoom = 40;
}  // namespace

SoundManager* SoundManager::CreateInstance() {
    if (SoundManager* sm = Instance()) return sm;
    plat::GameObject* go = plat::GameObject::Create("SoundManager");
    go->DontDestroyOnLoad();
    // Both sources must be on the object before the manager is added, because its Awake takes the
    // first one it finds for music and the second for ambience.
    go->AddComponent<plat::AudioSource>();
    go->AddComponent<plat::AudioSource>();
    return go->AddComponent<SoundManager>();
}

void SoundManager::Awake() {
    MSingleton::Awake();
    for (const char* n : kGuarded) notThreeSoundNames[n] = 0;
    std::vector<plat::AudioSource*> sources;
    gameObject()->GetComponents(sources);
    if (!sources.empty()) bgAudioSource = plat::MakeHandle(sources[0]);
    if (sources.size() > 1) envAudioSource = plat::MakeHandle(sources[1]);
    for (auto* s : sources) s->loop = true;
    soundItemList.reserve(16);
    soundItemStack.reserve(16);
    m_Name.reserve(kClipNameRoom);
    soundVolumeScale = SettingManager::Instance().IsSound() ? 1.0f : 0.0f;
    m_WarmUp = kWarmVoices;
    WantUpdate(true);
}

SoundItem* SoundManager::MakeItem() {
    plat::GameObject* go = plat::GameObject::Create("SoundItem", transform());
    go->AddComponent<plat::AudioSource>();
    SoundItem* item = go->AddComponent<SoundItem>();
    item->clipName.reserve(kClipNameRoom);
    return item;
}

void SoundManager::Update(float dt) {
    // The voice warm-up spreads its instantiations over frames.
    if (m_WarmUp > 0) {
        --m_WarmUp;
        SoundItem* item = MakeItem();
        item->gameObject()->SetActive(false);
        soundItemStack.push_back(item);
    }
    globalDelay += dt;
    StepFade(bgAudioSource.Get(), m_BgFade, dt);
    StepFade(envAudioSource.Get(), m_EnvFade, dt);
    // A negative value means no ambience is waiting. A delay of 4 starts it in the first frame
    // that brings the counted time above 4 s.
    if (m_EnvDelay >= 0) {
        m_EnvDelay -= dt;
        if (m_EnvDelay < 0) {
            m_EnvDelay = -1;
            PlayMusic(envAudioSource.Get(), m_EnvFade, m_EnvName, true);
        }
    }
}

SoundItem* SoundManager::PlayAudioEffect(std::string_view name, bool isLoop, float delay,
                                         std::optional<int> gap) {
    SoundManager* sm = Instance();
    if (!sm) return nullptr;
    return sm->Play(name, isLoop, delay, gap);
}

SoundItem* SoundManager::Play(std::string_view nameView, bool isLoop, float delay, std::optional<int> gap) {
    if (!SettingManager::Instance().IsSound()) return nullptr;
    if (gap) {
        // The gap is in milliseconds and globalDelay in seconds: a gap of 100 refuses the sound
        // until 0.1 s have been counted since the last one that passed this test.
        if (globalDelay < static_cast<float>(*gap) / 1000.0f) return nullptr;
        globalDelay = 0;
    }
    // The name is copied into a member that keeps its storage, so the lookups by std::string below
    // need no new string for names within the reserved room.
    m_Name.assign(nameView);
    const std::string& name = m_Name;
    auto guard = notThreeSoundNames.find(name);
    bool guarded = guard != notThreeSoundNames.end();
    // A guarded clip is refused only when two voices already play it and its frame limit lies
    // ahead. Each accepted play moves that limit 0.8 s on, so with two voices running a third
    // request 0.3 s after the last is dropped, and one after 0.9 s gets through.
    if (guarded && UsedCount(name) >= 2 && GameController::g_CurLogicFrame < guard->second) return nullptr;
    SoundItem* item = nullptr;
    if (!soundItemStack.empty()) {
        item = soundItemStack.back();
        soundItemStack.pop_back();
    } else {
        item = MakeItem();
    }
    item->isPlaying = false;
    if (std::find(soundItemList.begin(), soundItemList.end(), item) == soundItemList.end())
        soundItemList.push_back(item);
    if (guarded) guard->second = GameController::g_CurLogicFrame + UtilsTime::Seconds2Frame(0.8f);
    ++soundCountDict[name];
    auto clip = GetAudioClip(name);
    // Set before the clip is checked: on a missing clip, Stop recycles the voice and takes back
    // the count just added, which it finds by this name.
    item->clipName = name;
    if (!clip) {
        item->Stop(false);
        Log::E("音效没有找到");
        return nullptr;
    }
    item->clip = std::move(clip);
    item->isLoop = isLoop;
    item->volume = soundVolumeScale;
    item->delay = delay;
    item->Play();
    return item;
}

std::shared_ptr<const plat::AudioClip> SoundManager::GetAudioClip(const std::string& name) {
    auto it = _soundDictionary.find(name);
    if (it != _soundDictionary.end()) return it->second;
    auto clip = plat::AudioClips::Get(name);
    // A failed lookup is stored as well, so a missing clip is searched for once and later calls
    // get the stored null.
    _soundDictionary.emplace(name, clip);
    return clip;
}

int SoundManager::UsedCount(const std::string& name) const {
    auto it = soundCountDict.find(name);
    return it == soundCountDict.end() ? 0 : it->second;
}

void SoundManager::RecycleItem(SoundItem* item) {
    // A voice may be stopped again when already idle. Without this test it would enter the stack
    // twice and be handed to two sounds, and the count would drop twice.
    if (std::find(soundItemStack.begin(), soundItemStack.end(), item) != soundItemStack.end()) return;
    // One finished voice lifts the frame limit, so the clip may sound again at once.
    if (auto g = notThreeSoundNames.find(item->clipName); g != notThreeSoundNames.end()) g->second = 0;
    auto& count = soundCountDict[item->clipName];
    if (count > 0) --count;
    std::erase(soundItemList, item);
    soundItemStack.push_back(item);
}

// Matches by clip name alone, so voices that play the clip once are stopped along with looping
// ones.
void SoundManager::StopLoopAudio(std::string_view clipName) {
    SoundManager* sm = Instance();
    if (!sm) return;
    // Stopping hands voices back, which edits the list: the matches are gathered first, in a
    // fixed array so that a level's frame allocates nothing (a copy only past 16 matches).
    std::array<SoundItem*, 16> found{};
    size_t n = 0;
    bool more = false;
    for (SoundItem* i : sm->soundItemList)
        if (i->clipName == clipName) {
            if (n < found.size())
                found[n++] = i;
            else
                more = true;
        }
    if (more) {
        std::vector<SoundItem*> items = sm->soundItemList;
        for (SoundItem* i : items)
            if (i->clipName == clipName) i->Stop(false);
        return;
    }
    for (size_t k = 0; k < n; ++k) found[k]->Stop(false);
}

void SoundManager::StopAllAudio() {
    // Each Stop erases its voice from soundItemList through RecycleItem, so the loop has to run
    // over a copy.
    std::vector<SoundItem*> items = soundItemList;
    for (SoundItem* i : items) i->Stop(false);
}

void SoundManager::LoopAudioPause() {
    // AudioPause doesn't edit the list, so it can be walked directly. Paused voices stay in it and
    // keep their count.
    for (SoundItem* i : soundItemList) i->AudioPause();
}

void SoundManager::LoopUnPauseMusic() {
    if (!SettingManager::Instance().IsMusic()) return;
    for (SoundItem* i : soundItemList) i->AudioUnPause();
}

void SoundManager::StepFade(plat::AudioSource* src, MusicFade& fade, float dt) {
    if (!src || !fade.running) return;
    fade.elapsed += dt;
    // The fade takes 2 s whatever the frame rate: from a start of 0, the volume is 0.25 after 0.5
    // s and 1 after 2 s.
    float k = std::min(std::max(fade.elapsed / 2.0f, 0.0f), 1.0f);
    src->volume = fade.start + k * (1 - fade.start);
    if (k >= 1) {
        src->volume = 1;
        fade.running = false;
    }
}

void SoundManager::PlayMusic(plat::AudioSource* src, MusicFade& fade, const std::string& audioName,
                             bool isReplay) {
    if (!src) return;
    if (auto old = src->clip()) {
        // Saved before the clip is replaced, and also when the same piece is asked for again, so
        // that a call without isReplay carries on from where the piece was.
        m_Dict_MusicTime[old->name()] = src->time();
        // A piece switched away from is let go (a decoded minute of music is some ten megabytes):
        // coming back to it loads it again and resumes at its saved time.
        if (old->name() != audioName) {
            _soundDictionary.erase(old->name());
            plat::AudioClips::Forget(old->name());
        }
    }
    src->SetClip(GetAudioClip(audioName));
    src->loop = true;
    // The piece gets its entry now (a piece never heard starts at 0), so that switching away
    // from it later only overwrites the entry.
    auto saved = m_Dict_MusicTime.try_emplace(audioName, 0.0f).first;
    src->SetTime(isReplay ? 0 : saved->second);
    src->volume = 0;
    src->Play();
    fade = {src->volume, 0, true};
    // With music switched off the piece is still loaded, positioned and started, then paused, so
    // that UnPauseMusic has something to resume.
    if (!SettingManager::Instance().IsMusic()) {
        if (auto* b = bgAudioSource.Get()) b->Pause();
        if (auto* e = envAudioSource.Get()) e->Pause();
    }
}

void SoundManager::PlayBgMusic(const std::string& audioName, bool isReplay) {
    PlayMusic(bgAudioSource.Get(), m_BgFade, audioName, isReplay);
}

void SoundManager::PlayEnvMusic(const std::string& audioName, bool isReplay) {
    // Drops a delayed start still waiting from PlayBgAndEnvMusic, which would otherwise replace
    // this piece when its time came.
    m_EnvDelay = -1;
    PlayMusic(envAudioSource.Get(), m_EnvFade, audioName, isReplay);
}

void SoundManager::PlayBgAndEnvMusic(const std::string& bg, const std::string& env, int delayTime) {
    PlayMusic(bgAudioSource.Get(), m_BgFade, bg, false);
    m_EnvDelay = -1;
    if (!env.empty()) {
        m_EnvName = env;
        // What the delayed start needs is made here, at the level's load, not in play.
        GetAudioClip(env);
        m_Dict_MusicTime.try_emplace(env, 0.0f);
        // The delay is in seconds, as Update takes dt off it. Any earlier ambience plays on until
        // then, and the new one starts from its beginning.
        m_EnvDelay = static_cast<float>(std::max(delayTime, 0));
        if (delayTime <= 0) {
            m_EnvDelay = -1;
            PlayMusic(envAudioSource.Get(), m_EnvFade, env, true);
        }
    } else if (auto* e = envAudioSource.Get(); e && e->clip()) {
        e->Stop();
        // Without a clip the source is passed over by ReBGaudio, so the stopped ambience isn't
        // started again there.
        e->SetClip(nullptr);
    }
}

bool SoundManager::MusicForPathStyle(int pathStyle, int mapStyle, std::string& music, std::string& ambience) {
    static const char* kMusic[] = {
        "BGM_Rainforest", "BGM_Desert",      "BGM_Winter",     "BGM_Volcano",    "BGM_Uncharted",
        "BGM_Mine",       "BGM_CastleRuins", "BGM_SkyLand",    "BGM_Volcano",    "BGM_Machinarium",
        "BGM_West",       "BGM_Cooking",     "BGM_Circus",     "BGM_Dino",       "BGM_Magic",
        "BGM_Volcano",    "BGM_Christmas",   "BGM_Rainforest", "BGM_CatVillage", "BGM_PirateHarbor02",
        "BGM_JapStyle",   "BGM_HauntedManor"};
    // The table has 22 rows, for styles 0 to 21. Outside that range both output strings are left
    // as they were.
    if (pathStyle < 0 || pathStyle > 21) return false;
    music = kMusic[pathStyle];
    if (pathStyle == 20 && mapStyle == 37) music = "BGM_JapStyleNight";
    // Ambience goes by the style number and not by the music: styles 3, 8 and 15 share one track,
    // but only 3 has ambience.
    ambience = pathStyle == 0 ? "AMB_Rainforest" : pathStyle == 3 ? "AMB_Volcano" : "";
    return true;
}

void SoundManager::PlayGameBG() {
    // Until the level's data and result element exist, the call leaves the current music playing.
    if (!GameData::HasMyGameData() || !GameData::MyGameData()->m_ResultElement) return;
    if (GameData::MyGameData()->m_ResultElement->targetType == TargetType::Boss) {
        // The empty ambience name stops any ambience at once, so the delay has no effect here.
        PlayBgAndEnvMusic("BGM_Boss", "", 4);
        return;
    }
    LevelInfo* level = LevelManager::Instance().playingLevelConfig;
    if (!level) return;
    std::string music, ambience;
    if (!MusicForPathStyle(level->pathStyle, level->mapStyle, music, ambience)) return;
    PlayBgAndEnvMusic(music, ambience, 4);
}

void SoundManager::SetMusicVolume(float volume) {
    // A running fade would overwrite the given volume in the next Update, so both are ended first.
    m_BgFade.running = m_EnvFade.running = false;
    if (auto* b = bgAudioSource.Get()) b->volume = volume;
    if (auto* e = envAudioSource.Get()) e->volume = volume;
}

void SoundManager::PauseMusic() {
    if (auto* b = bgAudioSource.Get()) b->Pause();
    if (auto* e = envAudioSource.Get()) e->Pause();
}

void SoundManager::StopBGaudio() {
    PauseMusic();
}

void SoundManager::UnPauseMusic() {
    if (!SettingManager::Instance().IsMusic()) return;
    if (auto* b = bgAudioSource.Get()) b->UnPause();
    if (auto* e = envAudioSource.Get()) e->UnPause();
}

void SoundManager::ReBGaudio() {
    if (auto* b = bgAudioSource.Get(); b && b->clip()) b->Play();
    if (auto* e = envAudioSource.Get(); e && e->clip()) e->Play();
}

void SoundManager::StopEnvMusic() {
    if (auto* e = envAudioSource.Get()) e->Stop();
}

float SoundManager::GetBGaudioTime() const {
    auto* b = bgAudioSource.Get();
    // The result is 0 without a source as well as at a piece's very start, so it can't tell the
    // two apart.
    return b ? b->time() : 0;
}
