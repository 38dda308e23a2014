/*
 * Fills a bubble with one row per reward and sizes it to fit. OnOpen turns the flat asset list
 * into pairs, takes a row for each from GetItem, hides the rows left over and then sets the width
 * and position. Rows are kept in itemList by index, so one made earlier is filled again instead of
 * being cloned anew.
 */
#include "hud/RewardsTips.h"

#include <string>
#include <utility>

#include "core/UtilsGift.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

void RewardsTips::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RewardsTips.prefab";
    m_IsCache = false;
}

void RewardsTips::OnAwake() {
    viewparts::OnClick(*this, "background", [this] { OnClickClose(); });
}

// Row 0 is the template itself and later rows are clones of it, so a clone may start with the
// contents of row 0 and the caller has to set icon and count. A row whose handle has gone empty is
// made again. Returns null when the template or its parent is missing.
plat::GameObject* RewardsTips::GetItem(size_t index) {
    if (index < itemList.size() && itemList[index]) return itemList[index].Get();
    plat::GameObject* prefab = GetGameObject("main/item_trans/item");
    plat::GameObject* parent = GetGameObject("main/item_trans");
    if (!prefab || !parent) return nullptr;
    plat::GameObject* go = index == 0 ? prefab : plat::GameObject::Instantiate(*prefab, parent->transform());
    // Grows the list just far enough for this index; existing handles stay in place.
    if (itemList.size() <= index) itemList.resize(index + 1);
    itemList[index] = plat::MakeHandle(go);
    return go;
}

void RewardsTips::OnOpen() {
    auto* data = dynamic_cast<RewardsTipsData*>(m_OpenArgs.get());
    // Without the expected data the bubble keeps the look of its prefab.
    if (!data) return;
    // Consecutive pairs of asset type and count; an odd last entry is ignored.
    std::vector<std::pair<int, int>> pairs;
    UtilsGift::AnalyzeGift(data->assets, pairs);
    for (size_t i = 0; i < pairs.size(); ++i) {
        plat::GameObject* row = GetItem(i);
        if (!row) break;
        // Needed for reused rows, which the loop below may have hidden.
        row->SetActive(true);
        if (plat::Transform* icon = row->transform()->Find("icon_img"))
            if (auto* img = icon->gameObject()->GetComponent<plat::Image>())
                img->SetSprite("Assets/Arts/ResIcon/0/" + std::to_string(pairs[i].first) + ".png");
        if (plat::Transform* num = row->transform()->Find("num_text"))
            if (auto* t = num->gameObject()->GetComponent<plat::Text>())
                t->SetText(std::to_string(pairs[i].second));
    }
    // Extra rows are hidden, not destroyed, so GetItem can hand them out again.
    for (size_t i = pairs.size(); i < itemList.size(); ++i)
        if (plat::GameObject* go = itemList[i].Get()) go->SetActive(false);
    if (auto* main = GetComponent<plat::RectTransform>("main")) {
        // Only the width follows the count: 3 pairs give 3 * 104 + 8 = 320. The height is written
        // back unchanged.
        main->SetSizeDelta({Width(static_cast<int>(pairs.size())), main->sizeDelta().y});
        if (data->position) main->transform()->SetPosition({data->position->x, data->position->y, 0});
    }
}

// Counts rows that still exist and are themselves switched on; hidden spare rows do not count.
int RewardsTips::RowsShown() const {
    int n = 0;
    for (const auto& h : itemList)
        if (plat::GameObject* go = h.Get(); go && go->activeSelf()) ++n;
    return n;
}

void RewardsTips::OnClickClose() {
    UIManager::Instance().CloseUI<RewardsTips>();
}
