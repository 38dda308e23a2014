/*
 * Shows a choice command as a set of buttons and tints the selected one. Initialized binds the
 * row's children, copies the hidden item template once per choice and stores a handle to each
 * copy. A press runs the command's action and then asks the getter again, so the tint shows the
 * command's real state and not merely the last press.
 */
#include "devtools/gm/GM_Item_单选.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace {
constexpr plat::Color kChosen{1, 1, 1, 0.6f};
constexpr plat::Color kOther{1, 1, 1, 1};
}  // namespace

void GM_Item_单选::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    if (plat::Transform* t = transform()->Find("name")) nameTx = plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* c = transform()->Find("Items")) {
        contentTrans = c->gameObject()->handle();
        if (plat::Transform* item = c->Find("Item")) {
            itemPrefab = item->gameObject()->handle();
            // The template stays hidden among the choices; its copies are switched on one by one
            // in Initialized.
            item->gameObject()->SetActive(false);
        }
    }
}

// Call it once per row: items are appended to the list and the content, and nothing here removes
// earlier ones.
void GM_Item_单选::Initialized(const std::string& name, const std::vector<std::string>& itemNames,
                              GM::GetActionInt get, GM::IntAction selectItems) {
    Bind();
    getActionInt = std::move(get);
    if (plat::Text* t = nameTx.Get()) t->SetText(name);
    plat::GameObject* prefab = itemPrefab.Get();
    plat::GameObject* contentObj = contentTrans.Get();
    plat::Transform* content = contentObj ? contentObj->transform() : nullptr;
    if (!prefab || !content) return;
    // Without a getter the selection is -1, which equals no index, so no choice is tinted.
    const int selected = getActionInt ? getActionInt() : -1;
    for (size_t i = 0; i < itemNames.size(); ++i) {
        plat::GameObject* item = plat::GameObject::Instantiate(*prefab, content);
        item->SetName("Item" + std::to_string(i));
        item->SetActive(true);
        if (plat::Transform* tx = item->transform()->Find("Text"))
            if (auto* label = tx->gameObject()->GetComponent<plat::Text>()) label->SetText(itemNames[i]);
        if (auto* img = item->GetComponent<plat::Image>()) img->SetColor(static_cast<int>(i) == selected ? kChosen : kOther);
        if (auto* btn = item->GetComponent<plat::Button>()) {
            const int index = static_cast<int>(i);
            // The index and the action are captured by value because both are gone by the time the
            // button is pressed.
            btn->onClick().AddListener([this, index, selectItems] {
                if (selectItems) selectItems(index);
                UpdateItemState();
            });
        }
        items.push_back(item->handle());
    }
    plat::LayoutGroup::RebuildAll();
}

// Position in items is the choice's index, so destroyed entries are skipped but not erased. If the
// getter returns 2, the third item gets alpha 0.6 and the others return to 1.
void GM_Item_单选::UpdateItemState() {
    for (size_t i = 0; i < items.size(); ++i) {
        plat::GameObject* item = items[i].Get();
        if (!item) continue;
        const int selected = getActionInt ? getActionInt() : -1;
        if (auto* img = item->GetComponent<plat::Image>())
            img->SetColor(static_cast<int>(i) == selected ? kChosen : kOther);
    }
}
