/*
 * Hosts the LevelMap component on the scroll view and refreshes it each time the window opens.
 * OnAwake reuses a LevelMap already on the object or adds one; OnOpen runs Init before the unlock
 * check.
 */
#include "home/map/MapWindow.h"

#include "home/map/LevelMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/UIManager.h"

void MapWindow::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/MapWindow.prefab";
    m_IsCache = true;
    m_IsHidden = true;
    m_HasOpenAnim = true;
}

void MapWindow::OnAwake() {
    if (plat::GameObject* scroll = GetGameObject("MapScrollView")) {
        LevelMap* map = scroll->GetComponent<LevelMap>();
        if (!map) map = scroll->AddComponent<LevelMap>();
        m_Map = plat::MakeHandle(map);
    }
    if (auto* b = GetComponent<plat::Button>("back_btn"))
        b->onClick().AddListener([this] { OnClickClose(); });
}

void MapWindow::OnOpen() {
    LevelMap* map = m_Map.Get();
    if (!map) return;
    map->Init();
    map->IsUnlockNewTheme();
}

void MapWindow::OnClickClose() {
    // Cleared before closing, so that leaving by this button does not bring the map back.
    s_ReopenAfterLevel = false;
    UIManager::Instance().CloseUI(this, true, true);
}
