/*
 * Explains the win streak on a shared prefab: OnAwake wires the buttons and picture, and OnOpen
 * sets the texts. Both buttons end in OnClosePanel, which answers the SavingPigIsOpen event sent
 * with false on opening by one with true.
 */
#include "events/streak/WinningPopPanel.h"

#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "hud/ViewParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIManager.h"

void WinningPopPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RankingStartPanel.prefab";
    m_IsCache = true;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void WinningPopPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/confirm_btn", [this] { OnClosePanel(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    if (auto* img = GetComponent<plat::Image>("Content/show_img"))
        img->SetSprite("Assets/Arts/Textures/Single/ActivityBackgrounds/Winning_01.png");
    viewparts::SetActive(*this, "Content/Timer", false);
    // The raise is relative to the current position, so it belongs in the one-time setup; in
    // OnOpen it would add another 10 whenever the same instance opened.
    if (auto* des = GetComponent<plat::RectTransform>("Content/Des")) {
        const plat::Vector2 at = des->anchoredPosition();
        des->SetAnchoredPosition({at.x, at.y + 10});
    }
}

void WinningPopPanel::OnOpen() {
    TypeEventSystem::Send(EventType::SavingPigIsOpen{false});
    viewparts::SetText(*this, "Content/TitleBackground/title_text",
                       UtilsString::LanguageText(Language_Key::WinningStreak_title));
    viewparts::SetText(*this, "Content/Des", UtilsString::LanguageText(Language_Key::WinningStreak_Text));
}

void WinningPopPanel::OnClosePanel() {
    // Another way of closing has to pass through here too, or the true that ends the hold is not
    // sent.
    TypeEventSystem::Send(EventType::SavingPigIsOpen{true});
    UIManager::Instance().CloseUI<WinningPopPanel>(false, true);
}

void WinningPopPanel::OnClickClose() {
    OnClosePanel();
}
