/*
 * Runs a clip and any number of overlapping one-shots on the source's own clock and has Audio
 * voices render them. Play, Pause and the like set the state; Update feeds unscaled time to
 * Advance, which runs down the delay, moves the positions, loops or ends sounds and passes on
 * volume changes. Nothing is read back from the mixer to keep time, so the timing is the same in
 * silent mode.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/JsonRead.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"

namespace plat {
namespace {
// Lasts as long as the program, so clipName can return a reference even without a clip.
const std::string kNoClip;
}

// Voices and one-shots are left out: a voice owns its partial chunk, and two sources sharing one
// would both free it.
AudioSource::AudioSource(const AudioSource& o)
    : ComponentT<AudioSource>(o),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      mute(o.mute),
      m_Clip(o.m_Clip) {}

AudioSource::~AudioSource() {
    Audio::Stop(m_Voice);
    for (auto& s : m_OneShots) Audio::Stop(s.voice);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Stops first, because a voice may still be playing samples that the old clip owns.
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetClipName(const std::string& name) {
    SetClip(name.empty() ? nullptr : AudioClips::Get(name));
}

const std::string& AudioSource::clipName() const {
    return m_Clip ? m_Clip->name() : kNoClip;
}

float AudioSource::EffectiveVolume(float scale) const {
    // Clamped before the listener's volume applies: volume 0.8 with scale 2 gives 1, and a
    // listener at 0.5 makes it 0.5.
    return mute ? 0.0f : std::clamp(volume * scale, 0.0f, 1.0f) * AudioListener::volume();
}

void AudioSource::StartVoice() {
    if (m_Clip) Audio::Start(m_Voice, *m_Clip, m_Time, loop, EffectiveVolume());
    // Noted here so that Advance sends a volume only after it changes.
    m_LastVolume = EffectiveVolume();
}

void AudioSource::Play() {
    if (!m_Clip) return;
    if (m_Paused) {
        UnPause();
        return;
    }
    // Only a running clip goes back to the start; a stopped one keeps its position, so SetTime(2)
    // followed by Play begins at 2 s.
    if (m_Playing) m_Time = 0;
    m_Playing = true;
    m_Delay = 0;
    StartVoice();
}

void AudioSource::PlayDelayed(float seconds) {
    if (!m_Clip) return;
    Audio::Stop(m_Voice);
    m_Paused = false;
    m_Playing = true;
    m_Delay = seconds > 0 ? seconds : 0;
    // With a delay left, the voice is started later by Advance; until then the source already
    // counts as playing.
    if (m_Delay == 0) StartVoice();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    // The entry shares ownership of the clip, which keeps its samples alive while the voice uses
    // them.
    OneShot shot{std::move(clip), 0, volumeScale, {}};
    Audio::Start(shot.voice, *shot.clip, 0, false, EffectiveVolume(volumeScale));
    m_OneShots.push_back(std::move(shot));
}

void AudioSource::Stop() {
    Audio::Stop(m_Voice);
    for (auto& s : m_OneShots) Audio::Stop(s.voice);
    m_OneShots.clear();
    m_Playing = m_Paused = false;
    m_Time = 0;
    m_Delay = 0;
}

void AudioSource::Pause() {
    if ((!m_Playing && m_OneShots.empty()) || m_Paused) return;
    m_Paused = true;
    Audio::SetPaused(m_Voice, true);
    for (auto& s : m_OneShots) Audio::SetPaused(s.voice, true);
}

void AudioSource::UnPause() {
    if (!m_Paused) return;
    m_Paused = false;
    Audio::SetPaused(m_Voice, false);
    for (auto& s : m_OneShots) Audio::SetPaused(s.voice, false);
}

bool AudioSource::isPlaying() const {
    return !m_Paused && (m_Playing || !m_OneShots.empty());
}

void AudioSource::SetTime(float seconds) {
    float len = m_Clip ? m_Clip->length() : 0.0f;
    // NaN and infinity become 0, as clamp would let NaN through.
    m_Time = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, len) : 0.0f;
    if (m_Playing && !m_Paused && m_Delay == 0) StartVoice();  // seek the device too
}

void AudioSource::Advance(float dt) {
    // Written as a negation so that a NaN step is turned away too.
    if (m_Paused || !(dt > 0)) return;
    // A negative pitch moves the clock forward at the same rate as a positive one.
    const float rate = std::fabs(pitch);
    const float frame = dt;  // one-shots age by the whole step, whatever the delay takes
    if (m_Playing && m_Delay > 0) {
        m_Delay -= dt;
        if (m_Delay > 0) {
            dt = 0;
        } else {
            // What the step has beyond the delay goes to the clip: 0.1 s left and a step of 0.25 s
            // move it on by 0.15 s.
            dt = -m_Delay;
            m_Delay = 0;
            StartVoice();
        }
    }
    if (m_Playing && dt > 0) {
        float len = m_Clip ? m_Clip->length() : 0.0f;
        m_Time += dt * rate;
        if (m_Time >= len) {
            if (loop && len > 0) {
                // Keeps the overshoot, even over several passes: 2.2 s into a 2 s clip continues
                // at 0.2 s.
                m_Time = std::fmod(m_Time, len);
                // A voice that started part-way ends after one pass; continue with the whole clip.
                if (m_Voice.partial) {
                    float t = m_Time;
                    // StartVoice uses m_Time as its offset, so it is zeroed to get the whole
                    // looping clip and then put back for the clock.
                    m_Time = 0;
                    StartVoice();
                    m_Time = t;
                }
            } else {
                Audio::Stop(m_Voice);
                m_Playing = false;
                m_Time = 0;
            }
        }
    }
    for (auto& s : m_OneShots) s.time += frame * rate;
    for (auto it = m_OneShots.begin(); it != m_OneShots.end();) {
        if (it->time >= it->clip->length()) {
            Audio::Stop(it->voice);
            it = m_OneShots.erase(it);
        } else {
            ++it;
        }
    }
    float v = EffectiveVolume();
    if (v != m_LastVolume) {
        m_LastVolume = v;
        Audio::SetVolume(m_Voice, v);
        // Each one-shot has its own scale, so its volume is worked out anew.
        for (auto& s : m_OneShots) Audio::SetVolume(s.voice, EffectiveVolume(s.scale));
    }
}

void AudioSource::Update(float /*dt*/) {
    // Uses unscaled time in place of the argument, so sounds keep their real pace when game time
    // is slowed or stopped.
    Advance(Time::unscaledDeltaTime());
}

void AudioSource::Awake() {
    WantUpdate(true);
}

// A disabled source falls silent, as in the engine the game was designed for.
void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Deserialize(const nlohmann::json& j) {
    using namespace json_read;
    volume = Num(j, "volume", volume);
    pitch = Num(j, "pitch", pitch);
    loop = Bool(j, "loop", loop);
    mute = Bool(j, "mute", mute);
    // Setting the clip also stops the source; without a "clip" string the present clip stays, and
    // an empty one removes it.
    if (auto it = j.find("clip"); it != j.end() && it->is_string()) SetClipName(it->get<std::string>());
}

}  // namespace plat
