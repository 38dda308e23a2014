/*
 * Runs one sound effect voice from start to end. Play copies the settings the manager has put in
 * the public fields into the audio source. Pause and Stop either act at once or set a fade that
 * Update steps, while Continue always fades back in. Every ending goes through Stop(false), which
 * hands the voice back to the manager's pool and switches its object off.
 */
#include "fx/SoundItem.h"

#include "fx/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

void SoundItem::Awake() {
    audioSource = plat::MakeHandle(GetComponent<plat::AudioSource>());
    if (!audioSource) audioSource = plat::MakeHandle(gameObject()->AddComponent<plat::AudioSource>());
    WantUpdate(true);
}

void SoundItem::Play() {
    isPlaying = true;
    isPause = false;
    m_Fade = Fade::None;
    plat::AudioSource* src = audioSource.Get();
    if (!src) return;
    src->SetClip(clip);
    src->loop = isLoop;
    src->volume = volume;
    gameObject()->SetActive(true);
    if (delay > 0)
        src->PlayDelayed(delay);
    else
        src->Play();
}

void SoundItem::Pause(bool isFade) {
    isPlaying = false;
    isPause = true;
    plat::AudioSource* src = audioSource.Get();
    if (!isFade) {
        if (src) src->Pause();
        m_Fade = Fade::None;
        return;
    }
    m_Fade = Fade::Pause;
    // The step is a tenth of the present volume and is taken once per Update, so the fade's length
    // follows the frame rate: from 0.8 the volume falls by 0.08 a frame and the source pauses
    // after about ten. A zero step makes the next Update pause it.
    m_FadeStep = src ? src->volume / 10 : 0;
}

void SoundItem::Continue() {
    isPlaying = true;
    isPause = false;
    if (plat::AudioSource* src = audioSource.Get()) src->UnPause();
    m_Fade = Fade::Continue;
    m_FadeStep = volume / 10;
}

void SoundItem::Stop(bool isFade) {
    delay = 0;
    isPlaying = false;
    plat::AudioSource* src = audioSource.Get();
    if (isFade) {
        m_Fade = Fade::Stop;
        m_FadeStep = src ? src->volume / 50 : 0;
        return;
    }
    m_Fade = Fade::None;
    if (src) src->Stop();
    // The manager lowers the use count under clipName, so that must still name the clip being
    // ended.
    if (SoundManager* sm = SoundManager::Instance()) sm->RecycleItem(this);
    gameObject()->SetActive(false);
}

void SoundItem::AudioPause() {
    if (!isLoop) return;
    isPlaying = false;
    isPause = true;
    if (plat::AudioSource* src = audioSource.Get()) src->Pause();
}

void SoundItem::AudioUnPause() {
    if (!isLoop) return;
    isPause = false;
    if (plat::AudioSource* src = audioSource.Get()) src->UnPause();
    isPlaying = true;
}

void SoundItem::Update(float) {
    plat::AudioSource* src = audioSource.Get();
    if (!src) return;
    switch (m_Fade) {
        case Fade::Pause:
            if (src->volume > 0 && m_FadeStep > 0) {
                src->volume = std::max(0.0f, src->volume - m_FadeStep);
            } else {
                Pause(false);
            }
            return;
        case Fade::Continue:
            if (src->volume < volume && m_FadeStep > 0) {
                src->volume = std::min(volume, src->volume + m_FadeStep);
            } else {
                src->volume = volume;
                m_Fade = Fade::None;
            }
            return;
        case Fade::Stop:
            if (src->volume > 0 && m_FadeStep > 0) {
                src->volume = std::max(0.0f, src->volume - m_FadeStep);
            } else {
                Stop(false);
            }
            return;
        case Fade::None:
            break;
    }
    if (isPlaying && !src->isPlaying()) {
        if (playEndCallback) {
            // Moved out before the call, so the callback may register a new listener without
            // replacing the function that is running.
            auto cb = std::move(playEndCallback);
            playEndCallback = nullptr;
            cb();
        }
        Stop(false);
        return;
    }
    // Reached only while no fade runs, so a changed sound scale doesn't cut across one.
    if (SoundManager* sm = SoundManager::Instance(); sm && volume != sm->soundVolumeScale) {
        volume = sm->soundVolumeScale;
        src->volume = volume;
    }
}
