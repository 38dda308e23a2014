#include "shop/crowns/CrownCenterWindow.h"

#include <string>

#include "app/configs/CrownShopConfig.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/LayoutGroup.h"
#include "shop/crowns/CrownAssetPanel.h"
#include "shop/crowns/Item_CrownCenter.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"

void CrownCenterWindow::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/CrownCenterWindow.prefab";
    m_IsCache = false;
}

void CrownCenterWindow::OnAwake() {
    viewparts::OnClick(*this, "close_btn", [this] { OnClickClose(); });
    if (plat::GameObject* go = GetGameObject("BigCrownPanel"))
        if (!go->GetComponent<CrownAssetPanel>()) go->AddComponent<CrownAssetPanel>();
    Build();
}

void CrownCenterWindow::Build() {
    plat::GameObject* list = GetGameObject("ScrollView/Viewport/Content");
    plat::GameObject* two = GetGameObject("TwoCrownItem");
    plat::GameObject* line = GetGameObject("Line");
    if (!list || !two || !line) return;
    const auto& rows = CrownShopConfig::Instance().dataArray;
    const size_t n = rows.size();
    const size_t lines = (n + 1) / 2;
    m_Items.clear();
    for (size_t r = 0; r < lines; ++r) {
        plat::GameObject* row = plat::GameObject::Instantiate(*two, list->transform());
        row->SetName("Row_" + std::to_string(r + 1));
        row->SetActive(true);
        for (int c = 0; c < 2 && c < row->transform()->childCount(); ++c) {
            plat::GameObject* cell = row->transform()->GetChild(c)->gameObject();
            auto* item = cell->GetComponent<Item_CrownCenter>();
            if (!item) item = cell->AddComponent<Item_CrownCenter>();
            m_Items.push_back(plat::MakeHandle(item));
        }
        if (r + 1 < lines) {
            plat::GameObject* sep = plat::GameObject::Instantiate(*line, list->transform());
            sep->SetActive(true);
        }
    }
    for (size_t i = 0; i < m_Items.size(); ++i) {
        Item_CrownCenter* item = m_Items[i].Get();
        if (!item) continue;
        if (i < n)
            item->Initialize(&rows[i]);
        else
            item->gameObject()->SetActive(false);
    }
    plat::LayoutGroup::RebuildAll();
}

void CrownCenterWindow::OnOpen() {
    Tool_Animation::PlayOpenPanelAnimation(
        GetGameObject("ScrollView") ? GetGameObject("ScrollView")->transform() : nullptr);
}

void CrownCenterWindow::AddListener() {
    Register<EventType::CrownNotWorth>(this, &CrownCenterWindow::OnCrownNotWorth);
}

void CrownCenterWindow::RemoveListener() {
    UnRegisterAll();
}

void CrownCenterWindow::OnCrownNotWorth(const EventType::CrownNotWorth&) {
    if (auto* a = GetComponent<plat::Animator>("BigCrownPanel")) a->Play("RewardPannel_Shake", 0, 0);
}

void CrownCenterWindow::OnClickClose() {
    UIManager::Instance().CloseUI<CrownCenterWindow>(true, true);
}
