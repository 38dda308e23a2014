/*
 * Assembles the collection screen from two named child objects, adding their components where the
 * prefab has none. The page is held in a handle and told of each open, while closing goes through
 * UIManager by window type.
 */
#include "progression/skins/CollectionWindow.h"

#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "progression/skins/MainCollectionPanel.h"
#include "shop/crowns/CrownAssetPanel.h"
#include "ui/UIManager.h"

void CollectionWindow::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/CollectionWindow.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
}

void CollectionWindow::OnAwake() {
    if (plat::GameObject* go = GetGameObject("MainCollectionPanel")) {
        auto* p = go->GetComponent<MainCollectionPanel>();
        m_Page = plat::MakeHandle(p ? p : go->AddComponent<MainCollectionPanel>());
    }
    // Only the component's presence is ensured; no handle is kept, because this window does not
    // call it afterwards.
    if (plat::GameObject* go = GetGameObject("CrownAssetPanel"))
        if (!go->GetComponent<CrownAssetPanel>()) go->AddComponent<CrownAssetPanel>();
    viewparts::OnClick(*this, "close_btn", [this] { OnClickClose(); });
}

void CollectionWindow::OnOpen() {
    if (MainCollectionPanel* p = m_Page.Get()) p->OnOpen();
}

void CollectionWindow::OnClickClose() {
    UIManager::Instance().CloseUI<CollectionWindow>(true, true);
}
