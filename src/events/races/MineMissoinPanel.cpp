/*
 * Passes opening and closing on to the race screen and sets the matching scene tag, which on
 * closing depends on whether a new level is left.
 */
#include "events/races/MineMissoinPanel.h"

#include "app/QuvaneSDK.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"

void MineMissoinPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/MineMissoinPanel.prefab";
    m_IsCache = true;
    m_IsHidden = true;
}

void MineMissoinPanel::OnOpen() {
    if (MineMissoin* m = race()) m->OnOpen();
    QuvaneSDK::SetSceneTag("task_cycle_crystalMission");
}

void MineMissoinPanel::OnClose() {
    WeekendRaceScreenBase::OnClose();
    QuvaneSDK::SetSceneTag(LevelManager::HasNewLevel() ? "main" : "lvTopic_endless");
}

// Closing works only while the screen's own close button is visible.
void MineMissoinPanel::OnClickClose() {
    MineMissoin* m = race();
    plat::GameObject* close = m ? m->closeButton() : nullptr;
    if (close && close->activeInHierarchy()) m->OnClick_Close();
}
