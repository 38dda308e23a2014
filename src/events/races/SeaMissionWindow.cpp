#include "events/races/SeaMissionWindow.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "events/races/SeaMission.h"
#include "platform/engine/GameObject.h"
#include "ui/Tool_Animation.h"

void SeaMissionWindow::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/SeaMissionWindow.prefab";
}

void SeaMissionWindow::OnAwake() {
    plat::GameObject* go = GetGameObject();
    if (!go) return;
    auto* c = go->GetComponent<SeaMission>();
    if (!c) c = go->AddComponent<SeaMission>();
    c->Bind();
    m_SeaMission = plat::MakeHandle(c);
}

void SeaMissionWindow::OnOpen() {
    Tool_Animation::PlayOpenPanelAnimation(GetTransform());
    if (SeaMission* s = m_SeaMission.Get()) s->OnOpen();
}

void SeaMissionWindow::OnClickClose() {
    if (SeaMission* s = m_SeaMission.Get()) s->OnClick_Close();
}

void SeaMissionWindow::OnClose() {
    if (auto* d = dynamic_cast<const SeaMissionWindowData*>(OpenArgs().get()); d && d->isPpenGameStartPanel)
        TypeEventSystem::Send(EventType::LifeToStartGame{false});
}
