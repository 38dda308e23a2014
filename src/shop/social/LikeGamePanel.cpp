/*
 * Passes a positive answer to the item's action and closes once that reports back; the other two
 * buttons close directly. A request guard keeps a second click from starting the action again
 * while the first is pending.
 */
#include "shop/social/LikeGamePanel.h"

#include "hud/ViewParts.h"
#include "ui/RequestGuard.h"
#include "ui/UIManager.h"

void LikeGamePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/LikeGamePanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void LikeGamePanel::OnAwake() {
    viewparts::OnClick(*this, "Content/Left", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/Right", [this] { OnClickRight(); });
}

void LikeGamePanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<LikeGamePanelData>(m_OpenArgs);
    qvopsItem = data ? data->qvopsItem : std::nullopt;
}

void LikeGamePanel::OnClickRight() {
    // Without an item there is nothing to run, so the answer only closes.
    if (!qvopsItem) {
        OnClickClose();
        return;
    }
    RequestGuard::Ticket hold = RequestGuard::Begin(RequestGuard::KeyOf(this, "like"));
    if (!hold) return;
    plat::Handle<LikeGamePanel> self = plat::MakeHandle(this);
    // Whatever the SDK reports, the question is answered.
    qvopsItem->ActionClick([self, hold](bool) {
        // Released before the panel is looked up, so the ticket is freed even when the panel has
        // gone.
        hold->Release();
        if (LikeGamePanel* p = self.Get()) p->OnClickClose();
    });
}

void LikeGamePanel::OnClickClose() {
    UIManager::Instance().CloseUI(this);
}
