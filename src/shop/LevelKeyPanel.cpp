/*
 * Shows progress towards the current key chest and reacts to three clicks. OnOpen and OnClickBox
 * both take their row from CurrentRow, so the counter, the bar and the reward tips describe the
 * same chest.
 */
#include "shop/LevelKeyPanel.h"

#include <algorithm>
#include <string>

#include "app/PlayerDataMgr.h"
#include "app/configs/LevelKeyConfig.h"
#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/PublicLableTips.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

void LevelKeyPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/LevelKeyPanel.prefab";
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
    m_IsBackGroundClose = false;
}

void LevelKeyPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/confirm_btn", [this] { OnClickConfirm(); });
    viewparts::OnClick(*this, "Content/img_Box", [this] { OnClickBox(); });
}

const LevelKeyConfigData* LevelKeyPanel::CurrentRow() {
    const auto& rows = LevelKeyConfig::Instance().dataArray;
    if (rows.empty()) return nullptr;
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    // Negative counts are raised to 0 before the cast to size_t, which would turn them into huge
    // indexes. With 5 rows, a count of 7 gives row 4 and a count of -1 gives row 0.
    const int got = player ? std::max(0, player->LevelKeyGetNum) : 0;
    return &rows[std::min(static_cast<size_t>(got), rows.size() - 1)];
}

void LevelKeyPanel::OnOpen() {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    const int p = player ? player->LevelKeyProgress : 0;
    const LevelKeyConfigData* row = CurrentRow();
    const int k = row ? row->keyCount : 0;
    viewparts::SetText(*this, "Content/KeyCout", std::to_string(p) + "/" + std::to_string(k));
    // A missing row or a key count of 0 shows a full bar and avoids dividing by zero. With 3 of 4
    // keys the width is 569 * 0.75 = 426.75; with 5 of 4 it stops at 569, while the text still
    // reads "5/4".
    const float fill = k > 0 ? std::min(static_cast<float>(p) / static_cast<float>(k), 1.0f) : 1.0f;
    if (auto* bar = GetComponent<plat::RectTransform>("Content/img_progress"))
        bar->SetSizeDelta({kBarWidth * fill, 64});
}

void LevelKeyPanel::OnClickBox() {
    const LevelKeyConfigData* row = CurrentRow();
    plat::GameObject* box = GetGameObject("Content/img_Box");
    UIRoot* root = UIRoot::Ensure();
    if (!row || !box || !root) return;
    root->ShowTips(row->rewards, box->transform()->position(), {10, 50}, 0,
                   static_cast<int>(PublicLableTips::E_Color::Blur), box, 0);
}

void LevelKeyPanel::OnClickConfirm() {
    // The panel is closed first, so the level button acts with this popup already dismissed.
    UIManager::Instance().CloseUI<LevelKeyPanel>(false, true);
    if (MainLevelBtn* btn = MainExplorePanel::levelBtn) btn->OnClickLevel();
}

void LevelKeyPanel::OnClickClose() {
    UIManager::Instance().CloseUI<LevelKeyPanel>(false, true);
}
