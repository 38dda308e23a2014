/*
 * Shows Chapter's list as a popup: OnAwake makes sure the Content object carries a Chapter, and
 * OnOpen has it build the rows for the player's current theme.
 */
#include "home/ChapterPanel.h"

#include "home/Chapter.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/UIManager.h"

void ChapterPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/ChapterPanel.prefab";
    // As the view is not kept after closing, UpdateUI starts with no rows from an earlier opening.
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
}

void ChapterPanel::OnAwake() {
    if (plat::GameObject* content = GetGameObject("Content")) {
        auto* c = content->GetComponent<Chapter>();
        if (!c) c = content->AddComponent<Chapter>();
        m_Chapter = plat::MakeHandle(c);
    }
    if (auto* b = GetComponent<plat::Button>("Content/close_btn"))
        b->onClick().AddListener([this] { OnClickClose(); });
}

void ChapterPanel::OnOpen() {
    if (Chapter* c = m_Chapter.Get()) c->UpdateUI(LevelManager::CurrentTheme());
}

void ChapterPanel::OnClickClose() {
    UIManager::Instance().CloseUI<ChapterPanel>(false, true);
}
