/*
 * The rows are built once, in OnAwake, and every OnOpen refreshes them, so they show what the
 * settings hold at that moment.
 */
#include "devtools/FeelPanel.h"

#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/UIManager.h"

void FeelPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/FeelPanel.prefab";
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
    m_IsBackGroundClose = false;
    m_IsCache = true;
}

void FeelPanel::OnAwake() {
    viewparts::OnClick(*this, "background", [this] { OnClickClose(); });
    plat::GameObject* main = GetGameObject("main");
    if (!main) return;
    plat::Transform* t = main->transform();
    // A child's position picks its setting: child 0 edits row 0, and children from 20 on hide
    // themselves in Refresh.
    for (int i = 0; i < t->childCount(); ++i)
        itemList.push_back(std::make_unique<FeelPanelItem>(t->GetChild(i)->gameObject(), i));
}

void FeelPanel::OnOpen() {
    for (auto& item : itemList) item->Refresh();
}

void FeelPanel::OnClickClose() {
    UIManager::Instance().CloseUI<FeelPanel>(false, true);
}
