/*
 * Keeps the step text in line with the steps left: opening the item and every StepChange event
 * both go through RefreshStep, which reads the live ResultElement. When GlodMapIsOwned() is true
 * and the steps are limited, OnOpen also starts a timed count-up of the last ten steps. m_Anim
 * holds the current timer of that chain, and OnClose releases it together with the event
 * registration.
 */
#include "hud/GameWindowStep.h"

#include <string>

#include "core/EventType.h"
#include "core/TimerManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "progression/TreasureManager.h"

void GameWindowStep::OnAwake() {
    plat::GameObject* go = gameObject.Get();
    if (!go) return;
    if (plat::Transform* t = go->transform()->Find("num_text"))
        stepText = plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* t = go->transform()->Find("unlimited_img")) unlimitedGo = t->gameObject()->handle();
    if (plat::Transform* t = go->transform()->Find("AddStepAn")) addStepAnim = t->gameObject()->handle();
}

void GameWindowStep::OnOpen() {
    m_OnStep = TypeEventSystem::Register<EventType::StepChange>(this, &GameWindowStep::StepChangeCallback);
    RefreshStep();
    if (plat::GameObject* a = addStepAnim.Get()) a->SetActive(false);
    ResultElement* r = GameData::HasMyGameData() ? GameData::MyGameData()->m_ResultElement.get() : nullptr;
    if (!r || r->hasUnlimitedStep || !TreasureManager::Instance().GlodMapIsOwned()) return;
    // The pass's ten bonus steps are already in the count; they are shown counting up.
    const int s = r->remainStep;
    if (plat::Text* t = stepText.Get()) t->SetText(std::to_string(s - 10));
    StepAnim(s);
}

// Three timers run in turn, each stored in m_Anim by the one before, so releasing m_Anim stops the
// chain at whichever stage it has reached. With s = 30 the text starts at 20, nine ticks write 21
// to 29 and the tenth goes through RefreshStep.
void GameWindowStep::StepAnim(int s) {
    m_Anim = TimerManager::Instance().Delay(3000, [this, s] {
        if (plat::GameObject* a = addStepAnim.Get()) a->SetActive(true);
        m_Anim = TimerManager::Instance().Delay(1200, [this, s] {
            SoundManager::PlayAudioEffect("DiamondIn");
            m_Value = s - 10;
            m_Anim = TimerManager::Instance().Repeat(50, 50, [this, s] {
                if (m_Value >= s) return;  // counted; the repeat is dropped on close
                // The final number comes from RefreshStep and not from s, so steps used since
                // opening are taken into account.
                if (++m_Value >= s) {
                    RefreshStep();
                    return;
                }
                if (plat::Text* t = stepText.Get()) t->SetText(std::to_string(m_Value));
            });
        });
    });
}

void GameWindowStep::OnClose() {
    m_OnStep.Dispose();
    m_Anim.Release();
}

void GameWindowStep::RefreshStep() {
    ResultElement* r = GameData::HasMyGameData() ? GameData::MyGameData()->m_ResultElement.get() : nullptr;
    if (!r) return;
    if (plat::GameObject* u = unlimitedGo.Get()) u->SetActive(r->hasUnlimitedStep);
    if (plat::Text* t = stepText.Get()) {
        t->gameObject()->SetActive(!r->hasUnlimitedStep);
        if (!r->hasUnlimitedStep) t->SetText(std::to_string(r->remainStep));
    }
}
