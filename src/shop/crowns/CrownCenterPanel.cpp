/*
 * Turns the crown shop table into rows of cells by cloning two templates. The cells are collected
 * in items in table order, so the same index serves for a cell and its table row when a second
 * pass fills them.
 */
#include "shop/crowns/CrownCenterPanel.h"

#include <string>

#include "app/configs/CrownShopConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/LayoutGroup.h"
#include "shop/crowns/Item_CrownCenter.h"

void CrownCenterPanel::Build() {
    plat::GameObject* list = verLayoutTrans.Get();
    plat::GameObject* two = twoCrownItemPrefab.Get();
    plat::GameObject* line = linePrefab.Get();
    // A missing handle returns before m_Built is set, so a later call can still build the list
    // once the handles are filled in.
    if (m_Built || !list || !two || !line) return;
    m_Built = true;
    const auto& rows = CrownShopConfig::Instance().dataArray;
    const size_t n = rows.size();
    // Rounds up: five table rows give three lines, six cells and two separators, and the sixth
    // cell is hidden below. The pairing needs a template with two children.
    const size_t lines = (n + 1) / 2;
    items.clear();
    for (size_t r = 0; r < lines; ++r) {
        plat::GameObject* row = plat::GameObject::Instantiate(*two, list->transform());
        row->SetName("Row_" + std::to_string(r + 1));
        row->SetActive(true);
        for (int c = 0; c < 2 && c < row->transform()->childCount(); ++c) {
            plat::GameObject* cell = row->transform()->GetChild(c)->gameObject();
            auto* item = cell->GetComponent<Item_CrownCenter>();
            if (!item) item = cell->AddComponent<Item_CrownCenter>();
            items.push_back(plat::MakeHandle(item));
        }
        if (r + 1 < lines) plat::GameObject::Instantiate(*line, list->transform())->SetActive(true);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        Item_CrownCenter* item = items[i].Get();
        if (!item) continue;
        if (i < n)
            item->Initialize(&rows[i]);
        else
            item->gameObject()->SetActive(false);
    }
    // Comes last so that the layout counts the cloned lines and leaves out the hidden cell.
    plat::LayoutGroup::RebuildAll();
}
