/*
 * Routes the animation events of the Animator on the same object to small handlers that set text,
 * play a sound, reveal a card or close panels. Awake subscribes and OnDestroy unsubscribes, with
 * m_Listener linking the two. Text and openCardFunc are supplied from outside, and an event that
 * needs an unset one does nothing.
 */
#include "ui/OpenChestCallFunc.h"

#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "hud/BoxRewardsPanel.h"
#include "hud/TowerBoxRewardPanel.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

void OpenChestCallFunc::Awake() {
    if (auto* a = gameObject()->GetComponent<plat::Animator>())
        m_Listener = a->AddEventListener([this](const plat::AnimationEvent& ev) { Dispatch(ev); });
}

void OpenChestCallFunc::OnDestroy() {
    // The listener captures this, so it must not outlive the component; 0 means none was
    // registered.
    if (m_Listener)
        if (auto* a = gameObject()->GetComponent<plat::Animator>()) a->RemoveEventListener(m_Listener);
    m_Listener = 0;
}

// Names are matched exactly against the animation's events, so renaming one side alone silently
// drops the event. Unknown names are ignored.
void OpenChestCallFunc::Dispatch(const plat::AnimationEvent& ev) {
    if (ev.functionName == "ChangeText")
        ChangeText();
    else if (ev.functionName == "PlayChestJumpAudio")
        PlayChestJumpAudio();
    else if (ev.functionName == "ShowCompleteByCard")
        ShowCompleteByCard(ev.stringParameter);
    else if (ev.functionName == "OnCloseComplete")
        OnCloseComplete();
}

void OpenChestCallFunc::ChangeText() {
    if (plat::Text* t = text.Get()) t->SetText(UtilsString::LanguageText(Language_Key::Home_Clicktogo));
}

void OpenChestCallFunc::PlayChestJumpAudio() {
    SoundManager::PlayAudioEffect("ChestJump");
}

void OpenChestCallFunc::ShowCompleteByCard(const std::string& id) {
    if (openCardFunc) openCardFunc(id);
}

void OpenChestCallFunc::OnCloseComplete() {
    // Either panel may be hosting the chest, so each is closed only if open.
    if (UIManager::Instance().IsOpen<BoxRewardsPanel>()) UIManager::Instance().CloseUI<BoxRewardsPanel>();
    if (UIManager::Instance().IsOpen<TowerBoxRewardPanel>())
        UIManager::Instance().CloseUI<TowerBoxRewardPanel>();
}
