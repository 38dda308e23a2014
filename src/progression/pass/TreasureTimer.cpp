/*
 * Keeps a text label in step with the season countdown. Enabling registers for the per-second
 * event and writes at once, so the label does not wait for the first tick; a missing label is
 * looked up again on each update.
 */
#include "progression/pass/TreasureTimer.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "progression/TreasureManager.h"

void TreasureTimer::Awake() {
    if (!timeTxMP.Get())
        if (auto* t = gameObject()->GetComponent<plat::Text>()) timeTxMP = plat::MakeHandle(t);
}

void TreasureTimer::OnEnable() {
    m_OnSecond =
        TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &TreasureTimer::RefreshPerSecond);
    UpdateTime();
}

void TreasureTimer::OnDisable() {
    m_OnSecond.Dispose();
}

void TreasureTimer::UpdateTime() {
    if (!timeTxMP.Get())
        if (auto* t = gameObject()->GetComponent<plat::Text>()) timeTxMP = plat::MakeHandle(t);
    if (plat::Text* t = timeTxMP.Get()) t->SetText(TreasureManager::SeasonCountdownText());
}
