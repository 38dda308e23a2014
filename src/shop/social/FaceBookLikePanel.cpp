/*
 * Pays a one-time coin reward for following the social page. OnClickFollow asks the SDK, and the
 * callback books the coins through GiveReward, closes this panel and the settings, and flies the
 * coins into the home bar. GiveReward raises the MainExplore mask and leaves it up, so its caller
 * must lower it again.
 */
#include "shop/social/FaceBookLikePanel.h"

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "home/MainExplorePanel.h"
#include "home/SettingPanel.h"
#include "hud/ViewParts.h"
#include "ui/CanvasMask.h"
#include "ui/ResPanel.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

void FaceBookLikePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/FaceBookLikePanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
}

void FaceBookLikePanel::OnAwake() {
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/buy_btn", [this] { OnClickFollow(); });
}

void FaceBookLikePanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<FaceBookLikePanelData>(m_OpenArgs);
    qvopsItem = data ? data->qvopsItem : std::nullopt;
    if (qvopsItem) qvopsItem->ActionShow();
}

bool FaceBookLikePanel::GiveReward() {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    if (!player || player->ClickFaceBookLike >= 1) return false;
    (void)QuvaneSDK::UserIsFBLike();
    ResPanel* bar = MainExplorePanel::MainCoinResPanel;
    // The bar is held still across the booking, so that Add itself does not change the shown
    // balance before the coins fly.
    if (bar) bar->isUpdateUI = false;
    AssetDataMgr::GetAssetData(AssetType::Coin).Add(kReward, QVCResGetFrom::none);
    ++player->ClickFaceBookLike;
    UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, true);
    if (bar) bar->isUpdateUI = true;
    return true;
}

void FaceBookLikePanel::OnClickFollow() {
    if (qvopsItem) qvopsItem->ActionClick();
    plat::Handle<FaceBookLikePanel> self = plat::MakeHandle(this);
    QuvaneSDK::OPFbFollow([self](bool ok) {
        // The result is tested first, so a failed follow does not use up the one-time reward.
        if (!ok || !GiveReward()) return;
        if (FaceBookLikePanel* p = self.Get()) UIManager::Instance().CloseUI(p);
        if (UIManager::Instance().IsOpen<SettingPanel>()) UIManager::Instance().CloseUI<SettingPanel>();
        ResPanel* bar = MainExplorePanel::MainCoinResPanel;
        // With no bar to fly to, the mask has to come off here; otherwise the flight's callback
        // removes it.
        if (!bar || !bar->CanFlyCoins()) {
            UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, false);
            return;
        }
        bar->GetCoinAnim(kReward, {0, 0, 0},
                         [] { UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, false); });
    });
}

void FaceBookLikePanel::OnClickClose() {
    UIManager::Instance().CloseUI(this);
}
