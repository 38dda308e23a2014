/*
 * Builds the badge grid once from two templates in the prefab and reports the tapped badge through
 * a callback. The cells are made in OnAwake and live as long as the panel, while OnOpen takes the
 * callback from the current opener's data. A cell tap goes through Select; the close button closes
 * without calling back.
 */
#include "teams/ChooseBadgeIconPanel.h"

#include <string>

#include "core/Tool.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/UIManager.h"

void ChooseBadgeIconPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/Teams/ChooseBadgeIconPanel.prefab";
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
    m_IsBackGroundClose = false;
}

void ChooseBadgeIconPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    plat::GameObject* content = GetGameObject("Content/Scroll/Viewport/Content");
    plat::GameObject* rowT = GetGameObject("Content/Templates/Row");
    plat::GameObject* cellT = GetGameObject("Content/Templates/Item_ChooseBadgeIcon");
    if (!content || !rowT || !cellT) return;
    plat::GameObject* row = nullptr;
    for (int i = 0; i < kBadges; ++i) {
        // A new row starts at every fourth cell. For example, i = 4 creates Row1 and puts Badge5
        // in it, and i = 5 adds Badge6 to that same row.
        if (i % 4 == 0) {
            row = plat::GameObject::Instantiate(*rowT, content->transform());
            row->SetName("Row" + std::to_string(i / 4));
            row->SetActive(true);
        }
        plat::GameObject* cell = plat::GameObject::Instantiate(*cellT, row->transform());
        const int id = i + 1;
        cell->SetName("Badge" + std::to_string(id));
        cell->SetActive(true);
        if (auto* img = cell->GetComponent<plat::Image>())
            img->SetSprite(Tool::GetTeamIcon(std::to_string(id)));
        if (auto* b = cell->GetComponent<plat::Button>())
            b->onClick().AddListener([this, id] { Select(id); });
        icons.push_back(id);
    }
}

void ChooseBadgeIconPanel::OnOpen() {
    // With no data, or data of another type, the callback is cleared, so one from an earlier
    // opening can't be called and a tap just closes the grid.
    auto data = std::dynamic_pointer_cast<ChooseBadgeIconPanelData>(m_OpenArgs);
    m_Select = data ? data->selectFunc : nullptr;
}

void ChooseBadgeIconPanel::Select(int id) {
    if (m_Select) m_Select(id);
    UIManager::Instance().CloseUI<ChooseBadgeIconPanel>(false, true);
}

void ChooseBadgeIconPanel::OnClickClose() {
    UIManager::Instance().CloseUI<ChooseBadgeIconPanel>(false, true);
}
