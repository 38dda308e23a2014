/*
 * Shows a value as the width of its rectangle, relative to the width the rectangle had at first
 * setup. SetValue makes sure setup has run, then either sets the width directly or tweens it, with
 * an optional sound tied to the tween's start and end.
 */
#include "ui/ProgressBar.h"

#include <algorithm>

#include "fx/SoundItem.h"
#include "fx/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

void ProgressBar::InitData() {
    // Running this twice would take an already shortened bar as the full width. The flag is set
    // only once a rectangle is found, so a failed attempt can be repeated.
    if (isInit) return;
    plat::RectTransform* r = GetComponent<plat::RectTransform>();
    if (!r) return;
    isInit = true;
    m_RectTransform = plat::MakeHandle(r);
    r->SetPivot({0, r->pivot().y});
    m_MaxWidth = r->sizeDelta().x;
}

float ProgressBar::Width() const {
    plat::RectTransform* r = m_RectTransform.Get();
    return r ? r->sizeDelta().x : 0;
}

void ProgressBar::SetValue(float value, float time, std::function<void()> animEndCall, bool playAudio) {
    InitData();
    m_Value = value;
    plat::RectTransform* r = m_RectTransform.Get();
    if (!r) return;
    // With a full width of 400, 0.25 gives 100 and 1.5 gives 400, while Value() still returns 1.5.
    plat::Vector2 target{std::min(value, 1.0f) * m_MaxWidth, r->sizeDelta().y};
    if (time <= 0) {
        r->SetSizeDelta(target);
        return;
    }
    auto tw = plat::Tween::SizeDelta(r, target, time);
    if (playAudio)
        tw.OnStart([this] { audioSource = plat::MakeHandle(SoundManager::PlayAudioEffect("Progress")); });
    tw.OnComplete([this, animEndCall = std::move(animEndCall)] {
        // The clip name is checked because the voice may have moved on to another sound.
        if (SoundItem* s = audioSource.Get(); s && s->clipName == "Progress") s->Stop(false);
        audioSource.Reset();
        if (animEndCall) animEndCall();
    });
}
