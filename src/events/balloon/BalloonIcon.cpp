/*
 * Draws the state held by BalloonDataMgr onto a small icon and plays the last level result once.
 * Awake finds the parts and keeps them as handles, and OnEnable subscribes to the one-second tick
 * and to reward changes. The manager's levelWin decides who draws: at zero Initialize sets badge
 * and fill directly, otherwise it leaves them for PlayAnimationAdd, which animates to the new
 * values and then clears levelWin. Initialize therefore has to run before PlayAnimationAdd.
 */
#include "events/balloon/BalloonIcon.h"

#include <string>

#include "core/EventType.h"
#include "core/TimerManager.h"
#include "core/Tool.h"
#include "core/Utils.h"
#include "events/BalloonDataMgr.h"
#include "events/balloon/RedezoBalloonPanel.h"
#include "fx/EffectMgr.h"
#include "fx/SoundManager.h"
#include "home/MainWindow.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

namespace {
// Gives null both when the path is missing and when the object lacks the component, so callers
// test one pointer.
template <typename T>
T* Part(plat::Component& c, const char* path) {
    plat::Transform* t = c.transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

// Maps the climbed fraction to the ring's range of 0.15 to 0.85: a fraction of 0 gives 0.15 and
// 0.5 gives 0.15 + 0.35 = 0.5. Without a manager the fraction counts as 0.
float BalloonIcon::FillFor(bool win) {
    BalloonDataMgr* m = BalloonDataMgr::Instance();
    return 0.15f + 0.7f * (m ? m->GetItemLevelSchedule(win) : 0.0f);
}

void BalloonIcon::Awake() {
    numText = plat::MakeHandle(Part<plat::Text>(*this, "icon/badge/num"));
    timeText = plat::MakeHandle(Part<plat::Text>(*this, "icon/time"));
    image = plat::MakeHandle(Part<plat::Image>(*this, "icon/fill"));
    if (plat::Image* ring = image.Get()) {
        ring->type = plat::Image::Type::Filled;
        ring->fillMethod = plat::Image::FillMethod::Radial360;
    }
    if (plat::Transform* t = transform()->Find("icon")) body = t->gameObject()->handle();
    if (plat::Transform* t = transform()->Find("icon/open")) openGObj = t->gameObject()->handle();
    if (auto* a = Part<plat::Animator>(*this, "icon")) animator = plat::MakeHandle(a);
    if (auto* b = Part<plat::Button>(*this, "icon")) b->onClick().AddListener([this] { ClickIcon(); });
    // Animation events arrive by function name and are matched by exact text, so the odd spellings
    // have to stay as the clips have them; other names are ignored.
    if (plat::Animator* a = animator.Get())
        a->AddEventListener([this](const plat::AnimationEvent& e) {
            if (e.functionName == "TreasureIn")
                TreasureIn();
            else if (e.functionName == "AnimatirPlayed")
                AnimatirPlayed();
            else if (e.functionName == "PlayDaJiAudio")
                PlayDaJiAudio();
            else if (e.functionName == "PlayInAudio")
                PlayInAudio();
        });
}

void BalloonIcon::OnEnable() {
    m_Second = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &BalloonIcon::RefreshPerSecond);
    m_Change = TypeEventSystem::Register<EventType::BalloonRewardChange>(
        this, &BalloonIcon::RefreshBalloonRewardChange);
}

// Besides dropping the subscriptions made in OnEnable, this puts the fill at its current value, so
// an icon hidden partway through a result does not keep a half-way ring.
void BalloonIcon::OnDisable() {
    m_Second.Dispose();
    m_Change.Dispose();
    SetFill(FillFor(true));
}

float BalloonIcon::Fill() const {
    const plat::Image* i = image.Get();
    return i ? i->fillAmount() : 0;
}

// Tests the badge object's own active flag, not whether its ancestors are active.
bool BalloonIcon::BadgeShown() const {
    const plat::Text* t = numText.Get();
    const plat::Transform* badge = t ? t->transform()->parent() : nullptr;
    return badge && badge->gameObject()->activeSelf();
}

void BalloonIcon::SetFill(float f) {
    plat::Image* i = image.Get();
    if (!i) return;
    i->SetFillAmount(f);
    // A completed stretch shows empty.
    if (i->fillAmount() >= 0.85f) i->SetFillAmount(0);
}

void BalloonIcon::SetVisible(bool on) {
    if (plat::GameObject* g = body.Get()) g->SetActive(on);
}

// With nothing to claim the badge is hidden and its text left as it was; the number is written
// again when the count is above zero.
void BalloonIcon::UpdateBadge() {
    plat::Text* t = numText.Get();
    if (!t) return;
    const int n = BalloonDataMgr::Instance()->HaveCanRewards();
    if (plat::Transform* badge = t->transform()->parent()) badge->gameObject()->SetActive(n > 0);
    if (n > 0) t->SetText(std::to_string(n));
}

void BalloonIcon::Initialize() {
    if (plat::GameObject* o = openGObj.Get()) o->SetActive(false);
    SetVisible(BalloonDataMgr::IsRunning());
    if (!BalloonDataMgr::IsRunning()) return;
    // Writes the time at once, as the next tick may be up to a second away.
    RefreshPerSecond({});
    // A pending result keeps the old ring and badge on screen, giving PlayAnimationAdd a starting
    // point to animate from.
    if (BalloonDataMgr::Instance()->levelWin != 0) return;
    UpdateBadge();
    SetFill(FillFor(true));
}

void BalloonIcon::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    if (plat::Text* t = timeText.Get()) {
        const auto& item = BalloonDataMgr::qVOPSItem();
        t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
    }
}

void BalloonIcon::RefreshBalloonRewardChange(const EventType::BalloonRewardChange&) {
    UpdateBadge();
    SetVisible(BalloonDataMgr::IsRunning());
    if (plat::GameObject* o = openGObj.Get()) o->SetActive(false);
}

// Plays the pending result: 1 is a win, and another non-zero value moves the ring without the win
// effects. The ring starts after 1.0 s on a win, leaving time for the icon's own animation, and
// after 0.4 s otherwise.
void BalloonIcon::PlayAnimationAdd() {
    BalloonDataMgr* m = BalloonDataMgr::Instance();
    const int result = m->levelWin;
    if (result == 1)
        if (plat::Animator* a = animator.Get(); a && a->HasState("add1_An")) {
            // AnimatirPlayed switches the animator off after a clip, so it has to be enabled again
            // before each Play.
            a->SetEnabled(true);
            a->Play("add1_An", 0, 0);
        }
    if (result != 0)
        if (plat::Image* img = image.Get()) {
            const bool win = result == 1;
            // The tween can finish after the icon is destroyed, so its callback goes through a
            // handle and not through this.
            plat::Handle<BalloonIcon> self = plat::MakeHandle(this);
            m_FillTween.Kill();
            m_FillTween = plat::Tween::Fill(img, FillFor(win), 0.3f)
                              .SetDelay(win ? 1.0f : 0.4f)
                              .OnComplete([self, win] {
                                  BalloonIcon* icon = self.Get();
                                  plat::Image* i = icon ? icon->image.Get() : nullptr;
                                  if (!i) return;
                                  // The same limit as in SetFill, but tested after the tween, so
                                  // the player sees the ring fill up before it drops to empty.
                                  if (i->fillAmount() >= 0.85f) {
                                      i->SetFillAmount(0);
                                      if (win) {
                                          if (plat::GameObject* o = icon->openGObj.Get()) o->SetActive(true);
                                          if (plat::Animator* a = icon->animator.Get();
                                              a && a->HasState("treasure_Full")) {
                                              a->SetEnabled(true);
                                              a->Play("treasure_Full", 0, 0);
                                          }
                                          SoundManager::PlayAudioEffect("TreasureFull");
                                          EffectMgr::Play<MainWindow>(10507, icon->transform()->position(),
                                                                      {0, 0, 0}, icon->transform());
                                      }
                                  }
                                  // The badge waits for the ring to finish, so a new reward is not
                                  // counted before the climb to it has been shown.
                                  icon->UpdateBadge();
                              });
        }
    // Marks the result as used; otherwise the next call would replay it and Initialize would keep
    // skipping the badge and fill.
    m->levelWin = 0;
}

void BalloonIcon::ClickIcon() {
    UIManager::Instance().OpenUI<RedezoBalloonPanel>();
}

void BalloonIcon::TreasureIn() {
    SoundManager::PlayAudioEffect("TreasureIn");
    Utils::Vibrate(1);
}

// Turns the animator off one frame later, outside the animation event that calls this. The timer
// is detached and holds a handle, so it does not depend on the icon still existing.
void BalloonIcon::AnimatirPlayed() {
    plat::Handle<plat::Animator> a = animator;
    TimerManager::Instance()
        .DelayFrame(1,
                    [a] {
                        if (plat::Animator* an = a.Get()) an->SetEnabled(false);
                    })
        .Detach();
}

void BalloonIcon::PlayDaJiAudio() {
    SoundManager::PlayAudioEffect("HitIn04");
}

void BalloonIcon::PlayInAudio() {
    SoundManager::PlayAudioEffect("Gain02");
}
