/*
 * Asks before leaving the game: one button closes the panel, the other runs the save calls in turn
 * and then ends the application.
 */
#include "hud/ExitGamePanel.h"

#include "app/QuvaneSDK.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "hud/ViewParts.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "ui/UIManager.h"

void ExitGamePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/ExitGamePanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
}

void ExitGamePanel::OnAwake() {
    viewparts::OnClick(*this, "Content/Btn_Close", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/Btn_Quit", [this] { OnClick_Quit(); });
}

void ExitGamePanel::OnClickClose() {
    UIManager::Instance().CloseUI<ExitGamePanel>();
}

void ExitGamePanel::OnClick_Quit() {
    TypeEventSystem::Send(EventType::SaveDataMgr{});
    QuvaneSDK::UserSave();
    plat::KeyValueStore::Save();
    QuvaneSDK::CAUpload();
    // Quitting comes after all the save calls; a further save step belongs above this line, since
    // code behind the quit may not run.
    plat::Application::NotifyQuit();
    plat::Application::Quit();
}
