/*
 * Plays the win and break effects of one ladder node and works out its scroll position. Win and
 * Lose set the completion state at once, then start the effect and sound and leave a timer to end
 * the effect, so the state does not wait for the animation.
 */
#include "events/views/EventChristmasItem.h"

#include "core/TimerManager.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIRoot.h"

namespace {
plat::GameObject* Child(const plat::Component& c, const char* path) {
    plat::Transform* t = c.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void EventChristmasItem::Win() {
    SetIsComplete(true);
    if (auto* a = gameObject()->GetComponent<plat::Animator>()) {
        a->SetEnabled(true);
        a->Play("LevelIcon_Christmas_In");
    }
    SoundManager::PlayAudioEffect("Relic_Unlock");
    m_WinTimer = TimerManager::Instance().Delay(2000, [this] {
        if (auto* a = gameObject()->GetComponent<plat::Animator>()) a->SetEnabled(false);
        if (plat::GameObject* eff = Child(*this, "m_effQuit")) eff->SetActive(false);
    });
}

void EventChristmasItem::Lose() {
    SetIsComplete(false);
    if (plat::GameObject* eff = Child(*this, "m_LoseEff")) eff->SetActive(true);
    SoundManager::PlayAudioEffect("BulbBreak");
    m_LoseTimer = TimerManager::Instance().Delay(1000, [this] {
        if (plat::GameObject* eff = Child(*this, "m_LoseEff")) eff->SetActive(false);
    });
}

float EventChristmasItem::GetItemPosY() const {
    // The design height of 1920 is swapped for the real one: centered -500 on a root 2400 high
    // gives -500 - 1920 + 2400 = -20. Without a root the value stays as it is.
    if (centered >= 0) return 0;
    UIRoot* root = UIRoot::Ensure();
    plat::RectTransform* r = root ? root->ViewRootRect() : nullptr;
    const float h = r ? r->rect().height : 1920.0f;
    return centered - 1920.0f + h;
}
