#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/engine/Debug.h"

namespace plat {
namespace {
bool g_Device = false;
constexpr int kChannels = 32;

bool Owns(const AudioVoice& v) {
    // The mixer frees a channel when its sound ends; another voice may have taken it since.
    return v.channel >= 0 && Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == v.chunk;
}
int ToMix(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

bool Audio::Init(bool allowDevice) {
    Shutdown();
    if (allowDevice) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Debug::LogWarning(std::string("Audio: no audio subsystem (") + SDL_GetError() +
                              "), running silent");
        } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Debug::LogWarning(std::string("Audio: no device (") + Mix_GetError() + "), running silent");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            Mix_Init(MIX_INIT_OGG);
            Mix_AllocateChannels(kChannels);
            g_Device = true;
        }
    }
    // One line either way: a failed open has said why it runs silent.
    if (g_Device)
        Debug::Log("Audio: SDL2_mixer device open");
    else if (!allowDevice)
        Debug::Log("Audio: silent backend");
    return g_Device;
}

void Audio::Shutdown() {
    AudioClips::Clear();
    if (!g_Device) return;
    Mix_HaltChannel(-1);
    g_Device = false;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::usingDevice() {
    return g_Device;
}

void Audio::Start(AudioVoice& v, const AudioClip& clip, float offset, bool loop, float volume) {
    Stop(v);
    auto* chunk = static_cast<Mix_Chunk*>(clip.chunk());
    if (!g_Device || !chunk) return;
    Mix_Chunk* play = chunk;
    if (offset > 0) {
        // Start part-way: a chunk that points into the clip's samples (it owns no memory).
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        Uint32 frame = static_cast<Uint32>(channels * (SDL_AUDIO_BITSIZE(format) / 8));
        Uint32 skip = static_cast<Uint32>(offset * static_cast<float>(freq)) * frame;
        if (frame == 0 || skip >= chunk->alen) return;
        play = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
        if (!play) return;
        v.partial = play;
        loop = false;  // the source restarts the whole clip, looping, when this part ends
    }
    int ch = Mix_PlayChannel(-1, play, loop ? -1 : 0);
    if (ch < 0) {
        if (v.partial) Mix_FreeChunk(static_cast<Mix_Chunk*>(v.partial));
        v.partial = nullptr;
        return;  // every channel busy: this voice stays silent
    }
    Mix_Volume(ch, ToMix(volume));
    v.channel = ch;
    v.chunk = play;
}

void Audio::Stop(AudioVoice& v) {
    if (g_Device && Owns(v)) Mix_HaltChannel(v.channel);
    // Freeing a chunk is safe after the device closed: the mixer then has no channels to check.
    if (v.partial) Mix_FreeChunk(static_cast<Mix_Chunk*>(v.partial));
    v = AudioVoice{};
}

void Audio::SetPaused(AudioVoice& v, bool paused) {
    if (!g_Device || !Owns(v)) return;
    if (paused)
        Mix_Pause(v.channel);
    else
        Mix_Resume(v.channel);
}

void Audio::SetVolume(AudioVoice& v, float volume) {
    if (g_Device && Owns(v)) Mix_Volume(v.channel, ToMix(volume));
}

AudioClip::~AudioClip() {
    if (m_Chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(m_Chunk));
}

}  // namespace plat
