/*
 * Switches a ladder node between passed and not passed by toggling child objects, and plays the
 * effects for either change. Win and Lose set the mark at once and leave only the clean-up of the
 * effects to a timer, so the node's state is right from the first frame of the animation.
 */
#include "events/views/EventLongItem.h"

#include "core/TimerManager.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
plat::GameObject* Child(const plat::Component& c, const char* path) {
    plat::Transform* t = c.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void EventLongItem::SetIsComplete(bool isActive) {
    if (plat::GameObject* go = Child(*this, "m_Complete")) go->SetActive(isActive);
}

// The mark object's own active flag is the only store of this state; a node without that child
// counts as not passed.
bool EventLongItem::IsComplete() const {
    plat::GameObject* go = Child(*this, "m_Complete");
    return go && go->activeSelf();
}

void EventLongItem::Win() {
    SetIsComplete(true);
    if (auto* a = gameObject()->GetComponent<plat::Animator>()) {
        a->SetEnabled(true);
        a->Play("LevelIcon_In");
    }
    if (plat::GameObject* eff = Child(*this, "m_effQuit")) eff->SetActive(true);
    SoundManager::PlayAudioEffect("LevelDiamond");
    // After two seconds the animator is switched off again, so it stops driving the icon until the
    // next Win enables it.
    m_WinTimer = TimerManager::Instance().Delay(2000, [this] {
        if (auto* a = gameObject()->GetComponent<plat::Animator>()) a->SetEnabled(false);
        if (plat::GameObject* eff = Child(*this, "m_effQuit")) eff->SetActive(false);
    });
}

void EventLongItem::Lose() {
    SetIsComplete(false);
    if (plat::GameObject* eff = Child(*this, "m_LoseEff")) eff->SetActive(true);
    SoundManager::PlayAudioEffect("LevelBreak");
    m_LoseTimer = TimerManager::Instance().Delay(1000, [this] {
        if (plat::GameObject* eff = Child(*this, "m_LoseEff")) eff->SetActive(false);
    });
}
