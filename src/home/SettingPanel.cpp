#include "home/SettingPanel.h"

#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"

void SettingPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/SettingPanel.prefab";
    // Made anew at each opening, so the page's switches are drawn from the store every time.
    m_IsCache = false;
}

void SettingPanel::OnAwake() {
    viewparts::OnClick(*this, "close_btn", [this] { OnClickClose(); });
}

void SettingPanel::OnOpen() {
    if (m_PlayedOpen) return;
    m_PlayedOpen = true;
    if (plat::GameObject* c = GetGameObject("Content"))
        Tool_Animation::PlayOpenPanelAnimation(c->transform());
}

void SettingPanel::OnClickClose() {
    UIManager::Instance().CloseUI<SettingPanel>(true, true);
}
