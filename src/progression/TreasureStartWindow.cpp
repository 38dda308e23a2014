/*
 * Shows the season popup on a shared start-panel prefab and starts the season each time it opens.
 * OnAwake gives the prefab its own picture, colour, button handlers and countdown component.
 * OnOpen starts the season, writes the texts and refreshes that countdown. Closing sends an event
 * for the treasure button, while continuing opens the pass window.
 */
#include "progression/TreasureStartWindow.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "home/StartPanelColorBG.h"
#include "hud/ViewParts.h"
#include "platform/ui/Image.h"
#include "progression/TreasureManager.h"
#include "progression/pass/PassportWindow.h"
#include "progression/pass/TreasureTimer.h"
#include "ui/UIManager.h"

void TreasureStartWindow::OnInit() {
    // DailyTaskPopPanel loads this same prefab, so whatever is particular to the season is set
    // from code in OnAwake and OnOpen.
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RankingStartPanel.prefab";
    m_HasOpenAnim = true;
    m_IsCache = false;
}

void TreasureStartWindow::OnAwake() {
    viewparts::OnClick(*this, "Content/confirm_btn", [this] { OnClickContinue(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    if (auto* img = GetComponent<plat::Image>("Content/show_img"))
        img->SetSprite("Assets/Arts/Textures/Single/ActivityBackgrounds/pic_TreasureMap.png");
    if (auto* bg = GetComponent<StartPanelColorBG>()) bg->bgColor = BGColor::Blue;
    // The shared start panel's timer label counts the season down.
    if (plat::GameObject* label = GetGameObject("Content/Timer/Time"))
        if (!label->GetComponent<TreasureTimer>()) label->AddComponent<TreasureTimer>();
}

void TreasureStartWindow::OnOpen() {
    // Runs ahead of UpdateTime below, so the countdown is first refreshed with the season already
    // started.
    TreasureManager::StartSeason();
    viewparts::SetText(*this, "Content/TitleBackground/title_text",
                       UtilsString::LanguageText(Language_Key::GoldMap_Title));
    viewparts::SetText(*this, "Content/Des", UtilsString::LanguageText(Language_Key::Goldmap_startText));
    UpdateTime();
}

void TreasureStartWindow::UpdateTime() {
    if (auto* timer = GetComponent<TreasureTimer>("Content/Timer/Time")) timer->UpdateTime();
}

// Only opens the pass window. Closing this one and sending ShowTreasureBtn are left to
// OnClickClose.
void TreasureStartWindow::OnClickContinue() {
    UIManager::Instance().OpenUI<PassportWindow>();
}

void TreasureStartWindow::OnClickClose() {
    UIManager::Instance().CloseUI<TreasureStartWindow>(false, true);
    TypeEventSystem::Send(EventType::ShowTreasureBtn{});
}
