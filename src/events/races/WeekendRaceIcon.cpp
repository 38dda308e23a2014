/*
 * Finds a race icon's shared parts, runs its per-second subscription and plays its sounds, while
 * the derived race supplies the tap and the refresh. BindParts comes first, since EnableParts
 * hides a badge that it looks up. EnableParts subscribes and OnDisable ends the subscription, so
 * the two need to stay paired.
 */
#include "events/races/WeekendRaceIcon.h"

#include "core/Utils.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

plat::Handle<plat::GameObject> WeekendRaceIcon::Child(plat::Transform* t, const char* path) {
    plat::Transform* c = t->Find(path);
    return c ? c->gameObject()->handle() : plat::Handle<plat::GameObject>{};
}

void WeekendRaceIcon::Show(const plat::Handle<plat::GameObject>& h, bool on) {
    if (plat::GameObject* go = h.Get()) go->SetActive(on);
}

// Reads the object's own active flag, so a badge under a hidden parent can still count as shown;
// an empty handle counts as hidden.
bool WeekendRaceIcon::Shown(const plat::Handle<plat::GameObject>& h) {
    plat::GameObject* go = h.Get();
    return go && go->activeSelf();
}

void WeekendRaceIcon::BindParts() {
    plat::Transform* t = transform();
    if (plat::Transform* c = t->Find("rank/rankTMP"))
        rankTMP = plat::MakeHandle(c->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* c = t->Find("timeTMP"))
        timeTMP = plat::MakeHandle(c->gameObject()->GetComponent<plat::Text>());
    tipGObj = Child(t, "tip");
    loadingGObj = Child(t, "loading");
    openGObj = Child(t, "open");
    animator = plat::MakeHandle(gameObject()->GetComponent<plat::Animator>());
    // Each call adds another listener, so binding twice would make one tap run OnClick twice.
    if (auto* b = gameObject()->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClick(); });
}

void WeekendRaceIcon::EnableParts() {
    Show(loadingGObj, false);
    m_Second = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &WeekendRaceIcon::RefreshPerSecond);
}

void WeekendRaceIcon::OnDisable() {
    m_Second.Dispose();
}

void WeekendRaceIcon::TreasureIn() {
    SoundManager::PlayAudioEffect("TreasureIn");
    Utils::Vibrate(1);
}

void WeekendRaceIcon::PlayDaJiAudio() {
    SoundManager::PlayAudioEffect("HitIn04");
}

void WeekendRaceIcon::PlayInAudio() {
    SoundManager::PlayAudioEffect("Gain02");
}
