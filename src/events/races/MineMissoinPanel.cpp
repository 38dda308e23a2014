#include "events/races/MineMissoinPanel.h"

#include "app/QuvaneSDK.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "events/races/MineMissoin.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"

void MineMissoinPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/MineMissoinPanel.prefab";
    m_IsCache = true;
    m_IsHidden = true;
}

void MineMissoinPanel::OnAwake() {
    plat::GameObject* go = GetGameObject();
    if (!go) return;
    auto* c = go->GetComponent<MineMissoin>();
    if (!c) c = go->AddComponent<MineMissoin>();
    c->Bind();
    m_MineMissoin = plat::MakeHandle(c);
}

void MineMissoinPanel::OnOpen() {
    if (MineMissoin* m = m_MineMissoin.Get()) m->OnOpen();
    QuvaneSDK::SetSceneTag("task_cycle_crystalMission");
}

void MineMissoinPanel::OnClose() {
    if (auto* d = dynamic_cast<const MineMissoinPanelData*>(OpenArgs().get()); d && d->isPpenGameStartPanel)
        TypeEventSystem::Send(EventType::LifeToStartGame{false});
    QuvaneSDK::SetSceneTag(LevelManager::HasNewLevel() ? "main" : "lvTopic_endless");
}

void MineMissoinPanel::OnClickClose() {
    MineMissoin* m = m_MineMissoin.Get();
    plat::GameObject* close = m ? m->closeButton() : nullptr;
    if (close && close->activeInHierarchy()) m->OnClick_Close();
}
