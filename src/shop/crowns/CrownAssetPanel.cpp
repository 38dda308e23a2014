/*
 * Keeps a counter in step with the player's crowns while its object is enabled. Awake binds the
 * tap once, and OnEnable and OnDisable bracket the registration for asset changes. Each crown
 * change leads to Refresh, which reads the count anew instead of taking it from the event.
 */
#include "shop/crowns/CrownAssetPanel.h"

#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/configs/CrownShopConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/crowns/CrownCenterWindow.h"
#include "ui/UIManager.h"

void CrownAssetPanel::Awake() {
    if (m_Bound) return;
    m_Bound = true;
    if (auto* b = gameObject()->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClick(); });
}

void CrownAssetPanel::OnEnable() {
    m_Reg = TypeEventSystem::Register<EventType::AssetChange>(this, &CrownAssetPanel::AssetChange);
    // Changes made while the object was disabled were not heard, so the display is brought up to
    // date here.
    Refresh();
}

void CrownAssetPanel::OnDisable() {
    m_Reg.Dispose();
}

void CrownAssetPanel::OnClick() {
    UIManager::Instance().OpenUI<CrownCenterWindow>();
}

void CrownAssetPanel::AssetChange(const EventType::AssetChange& e) {
    if (e.type == AssetType::Crown) Refresh();
}

void CrownAssetPanel::Refresh() {
    const int crowns = AssetDataMgr::GetAssetData(AssetType::Crown).count();
    if (plat::Transform* t = transform()->Find("countTMP"))
        if (auto* text = t->gameObject()->GetComponent<plat::Text>()) text->SetText(std::to_string(crowns));
    if (plat::Transform* dot = transform()->Find("redPoint")) {
        bool affordable = false;
        for (const CrownShopConfigData& row : CrownShopConfig::Instance().dataArray)
            affordable = affordable || row.price <= crowns;
        dot->gameObject()->SetActive(affordable);
    }
}
