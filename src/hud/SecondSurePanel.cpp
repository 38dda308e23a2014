/*
 * Asks the player once more before an offer is left. Both buttons close this panel, but only
 * OnClick_Close goes on to close the offer panels behind it and run the opener's action; the
 * inherited OnClickClose leads there too.
 */
#include "hud/SecondSurePanel.h"

#include "hud/ViewParts.h"
#include "platform/engine/Transform.h"
#include "shop/offers/OneTimeOffers.h"
#include "shop/offers/PromotionPanel.h"
#include "shop/piggy/SavingPotPanel.h"
#include "ui/UIManager.h"

void SecondSurePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/SecondSurePanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void SecondSurePanel::OnAwake() {
    viewparts::OnClick(*this, "Content/Btn_Continue", [this] { OnClick_Continue(); });
    viewparts::OnClick(*this, "Content/Btn_Close", [this] { OnClick_Close(); });
}

void SecondSurePanel::OnOpen() {
    auto* data = dynamic_cast<SecondSurePanelData*>(m_OpenArgs.get());
    // Missing data counts as an ordinary promotion.
    const bool pot = data && data->isSavingPot;
    viewparts::SetActive(*this, "Content/SavingPot", pot);
    // The content moves down by 200 when the piggy bank is shown and is set back to 0 otherwise.
    if (plat::GameObject* c = GetGameObject("Content"))
        c->transform()->SetLocalPosition({0, pot ? -200.0f : 0.0f, 0});
}

void SecondSurePanel::OnClick_Continue() {
    UIManager::Instance().CloseUI<SecondSurePanel>();
}

void SecondSurePanel::OnClick_Close() {
    // Holds a shared pointer, so the data and its action stay alive after CloseUI.
    auto data = std::dynamic_pointer_cast<SecondSurePanelData>(m_OpenArgs);
    UIManager::Instance().CloseUI<SecondSurePanel>();
    // Leaving the offer behind the question: the piggy bank's panel goes with it.
    if (UIManager::Instance().IsOpen<SavingPotPanel>()) UIManager::Instance().CloseUI<SavingPotPanel>();
    if (UIManager::Instance().IsOpen<PromotionPanel>()) UIManager::Instance().CloseUI<PromotionPanel>();
    if (UIManager::Instance().IsOpen<OneTimePromotionPanel>())
        UIManager::Instance().CloseUI<OneTimePromotionPanel>();
    // Runs last, after the offer panels have been told to close, so anything the action opens
    // comes after them.
    if (data && data->action) data->action();
}
