/*
 * Paints a level node for its state and number, and turns a tap on the current node into a press
 * of the main level button. LevelMapItemPool finds or adds the LevelMapItem on the pooled scene
 * object, and a node counts as locked until Init gives it another state.
 */
#include "home/map/LevelMapItem.h"

#include <string>

#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "home/map/MapWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void LevelMapItem::Awake() {
    if (plat::Transform* icon = transform()->Find("m_UImg_Icon"))
        if (auto* b = icon->gameObject()->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { OnClick(); });
}

void LevelMapItem::Init(E_Type type, int diff) {
    m_E_Type = type;
    difficulty = diff;
    if (plat::Transform* icon = transform()->Find("m_UImg_Icon"))
        if (auto* img = icon->gameObject()->GetComponent<plat::Image>()) {
            img->SetSprite(kIconSprite[static_cast<int>(type)]);
            // A locked node takes no touches.
            img->raycastTarget = type != E_Type::Lock;
        }
}

void LevelMapItem::SetIndexText(int index) {
    // The index is zero-based while the label counts from one, so index 0 shows "1".
    m_Int_LevelIndex = index;
    if (plat::Transform* t = transform()->Find("m_URTrans_LevelIndex/m_UTxMP_LevelIndex"))
        if (auto* text = t->gameObject()->GetComponent<plat::Text>())
            text->SetText(std::to_string(index + 1));
}

void LevelMapItem::OnClick() {
    if (m_E_Type != E_Type::Select) return;
    MainExplorePanel* page = MainExplorePanel::Instance();
    MainLevelBtn* btn = page ? page->mainLevelBtn() : nullptr;
    if (!btn) return;
    btn->OnClickLevel();
    // The flag is raised for a StartPanel result alone; after other results it keeps its value.
    if (btn->lastTap() == MainLevelBtn::TapResult::StartPanel) MapWindow::s_ReopenAfterLevel = true;
}

void LevelMapItemPool::OnLoaded() {
    plat::GameObject* go = GetGameObjectRaw();
    // With no scene object mapItem is left as it was, null at first.
    if (!go) return;
    mapItem = go->GetComponent<LevelMapItem>();
    if (!mapItem) mapItem = go->AddComponent<LevelMapItem>();
}
