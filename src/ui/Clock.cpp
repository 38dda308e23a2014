/*
 * Decides what a count-down icon shows by comparing the neighbouring text with the localized
 * finished words, not by keeping time itself. Enabling binds the parts, subscribes to the
 * per-second event and restarts a short frame count; each event then picks the running or the
 * finished animator. The pulse helper is shared with the timer box, and the scale it records is
 * what both components restore when enabled again.
 */
#include "ui/Clock.h"

#include "core/EventType.h"
#include "core/UtilsString.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "ui/UtilsUI.h"

// Stores the resting scale in the caller's field before animating, so the caller can restore it
// later. With a scale of 0.5 the object grows to 0.62 and is back at 0.5 after 0.86 s.
void PlayClockPulse(plat::Transform* t, float& oriScale) {
    if (!t) return;
    oriScale = t->localScale().x;
    auto seq = plat::Sequence::Create();
    seq.Append(plat::Tween::Scale(t, oriScale * 1.24f, 0.12f).SetEase(plat::Ease::Linear));
    seq.AppendInterval(0.62f);
    seq.Append(plat::Tween::Scale(t, oriScale, 0.12f).SetEase(plat::Ease::Linear));
}

void Clock::Awake() {}

void Clock::Bind() {
    plat::Transform* t = transform();
    if (!txMP)
        txMP =
            plat::MakeHandle(t->parent() ? UtilsUI::GetComponent<plat::Text>(t->parent(), "Time") : nullptr);
    if (!animator) animator = plat::MakeHandle(UtilsUI::GetComponent<plat::Animator>(t, "Running"));
    if (!finishedAnimator)
        finishedAnimator = plat::MakeHandle(UtilsUI::GetComponent<plat::Animator>(t, "Finished"));
}

void Clock::OnEnable() {
    Bind();
    plat::Animator* fin = finishedAnimator.Get();
    // Without a finished animator there is no subscription and no frame counting, so the clock
    // stays passive.
    if (!fin) return;
    m_Reg = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &Clock::RefreshPerSecond);
    isFirstOpen = true;
    frameCount = 0;
    fin->SetEnabled(false);
    WantUpdate(true);
    // Undoes a pulse cut short by disabling; 0 means that no pulse has recorded a scale yet.
    if (oriScale != 0) fin->transform()->SetLocalScale({oriScale, oriScale, 1});
}

void Clock::OnDisable() {
    m_Reg.Dispose();
}

void Clock::Update(float) {
    // Counts to 11 and then stops asking for updates; the count only has to pass the threshold of
    // 5 used in RefreshPerSecond.
    if (frameCount < 11)
        ++frameCount;
    else
        WantUpdate(false);
}

void Clock::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    plat::Text* text = txMP.Get();
    plat::Animator* run = animator.Get();
    plat::Animator* fin = finishedAnimator.Get();
    if (!text || !run || !fin) return;
    if (text->text() != UtilsString::LanguageText(Language_Key::Goldmap_Timefinish)) {
        run->SetEnabled(true);
        fin->SetEnabled(false);
        return;
    }
    run->SetEnabled(false);
    // The finished animation needs at least six updates since enabling. An earlier event only
    // stops the running one, and a later event shows the finish. Once shown, it is not started
    // again until the next OnEnable, even if the text counts again in between.
    if (isFirstOpen && frameCount > 5) {
        isFirstOpen = false;
        fin->SetEnabled(true);
    }
}

bool Clock::FinishedShown() const {
    plat::Animator* fin = finishedAnimator.Get();
    return fin && fin->enabled();
}

bool Clock::RunningShown() const {
    plat::Animator* run = animator.Get();
    return run && run->enabled();
}

void Clock::IE_PlayScaleAnimation() {
    if (plat::Animator* fin = finishedAnimator.Get()) PlayClockPulse(fin->transform(), oriScale);
}

void TimerContent::OnEnable() {
    if (oriScale != 0) transform()->SetLocalScale({oriScale, oriScale, 1});
}

void TimerContent::PlayScaleAnimation() {
    PlayClockPulse(transform(), oriScale);
}
