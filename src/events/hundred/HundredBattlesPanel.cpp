/*
 * Keeps the panel thin around a HundredBattles component, which OnAwake finds or adds on the
 * panel's object and binds before use. Opening hands the caller's continuation to that component,
 * and the close button calls its OnClick_Close instead of closing the panel here. The SDK's scene
 * tag is switched on opening and again on closing.
 */
#include "events/hundred/HundredBattlesPanel.h"

#include <string>

#include "app/QVCString.h"
#include "app/QuvaneSDK.h"
#include "events/HundredBattlesDataMgr.h"
#include "events/hundred/HundredBattles.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"

void HundredBattlesPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/HundredBattlesPanel.prefab";
    m_IsCache = false;
    m_IsHidden = true;
}

void HundredBattlesPanel::OnAwake() {
    plat::GameObject* go = GetGameObject();
    auto* c = go->GetComponent<HundredBattles>();
    if (!c) c = go->AddComponent<HundredBattles>();
    c->Bind();
    m_HundredBattles = plat::MakeHandle(c);
    if (auto* b = GetComponent<plat::Button>("close_btn"))
        b->onClick().AddListener([this] { OnClickClose(); });
}

void HundredBattlesPanel::OnOpen() {
    QuvaneSDK::SetSceneTag(std::string(QVCName(QVCString::task_cycle_100Race)));
    auto data = std::dynamic_pointer_cast<HundredBattlesPanelData>(m_OpenArgs);
    // Opening without data, or with data of another type, empties the continuation, so one from an
    // earlier opening is not run again.
    closeCallBack = data ? data->callback : nullptr;
    // The animation plays once per panel object, since nothing sets m_Shown back to false.
    if (!m_Shown) {
        m_Shown = true;
        Tool_Animation::PlayOpenPanelAnimation(GetTransform());
    }
    if (HundredBattles* c = m_HundredBattles.Get()) c->OnOpen(closeCallBack);
}

void HundredBattlesPanel::OnClickClose() {
    if (HundredBattles* c = m_HundredBattles.Get()) c->OnClick_Close();
}

void HundredBattlesPanel::OnClose() {
    QuvaneSDK::SetSceneTag(LevelManager::HasNewLevel() ? std::string("main")
                                                       : std::string(QVCName(QVCString::lvTopic_endless)));
}

bool HundredBattlesPanel::OpenIfResultPending(std::function<void()> then) {
    HundredBattlesDataMgr* race = HundredBattlesDataMgr::Instance();
    if (!race || !race->needShowUI()) return false;
    UIManager::Instance().OpenUI<HundredBattlesPanel>(
        std::make_shared<HundredBattlesPanelData>(std::move(then)));
    return true;
}
