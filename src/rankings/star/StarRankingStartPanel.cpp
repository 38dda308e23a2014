/*
 * Shows the star race's start panel: the click handlers, picture and button text are set up once
 * on awake, the title and description on each open. The count-down is drawn on open and then
 * redrawn by the per-second event for as long as the listener is registered.
 */
#include "rankings/star/StarRankingStartPanel.h"

#include "core/Tool.h"
#include "core/UtilsString.h"
#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "hud/ViewParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rankings/StarRankingDataMgr.h"
#include "ui/UIManager.h"

void StarRankingStartPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RankingStartPanel.prefab";
    m_HasOpenAnim = true;
}

void StarRankingStartPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/confirm_btn", [this] { OnClick_Start(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    if (auto* img = GetComponent<plat::Image>("Content/show_img"))
        img->SetSprite("Assets/Arts/Textures/Single/ActivityBackgrounds/star_bg_2.png");
    viewparts::SetText(*this, "Content/confirm_btn/Text", UtilsString::LanguageText("Home_Text"));
}

void StarRankingStartPanel::OnOpen() {
    // Draws the time at once; otherwise the timer would show its old text until the next
    // per-second event.
    RefreshPerSecond();
    if (StarRankingDataMgr::Instance()->count() > 0) {
        viewparts::SetActive(*this, "Content/confirm_btn", false);
        if (auto* r = GetComponent<plat::RectTransform>("Content/Des")) r->SetAnchoredPosition({0, -421});
    }
    viewparts::SetText(*this, "Content/TitleBackground/title_text",
                       UtilsString::LanguageText("WeekEvent_StarCupTitle"));
    viewparts::SetText(*this, "Content/Des", UtilsString::LanguageText("WeekEvent_StarCupStart"));
}

void StarRankingStartPanel::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &StarRankingStartPanel::RefreshPerSecond);
}

void StarRankingStartPanel::RemoveListener() {
    UnRegisterAll();
}

void StarRankingStartPanel::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    const std::optional<QVOPSItem>& item = StarRankingDataMgr::qVOPSItem();
    // The item is optional: without one GetTimeStr is handed a null pointer instead of a reference
    // to nothing.
    viewparts::SetText(*this, "Content/Timer/Time", Tool::GetTimeStr(item ? &*item : nullptr, false));
}

void StarRankingStartPanel::OnClickClose() {
    UIManager::Instance().CloseUI<StarRankingStartPanel>(false, true);
}

void StarRankingStartPanel::OnClick_Start() {
    // The panel is closed before the play button is pressed. With no level button the panel just
    // closes.
    UIManager::Instance().CloseUI<StarRankingStartPanel>(false, true);
    if (MainLevelBtn* play = MainExplorePanel::levelBtn) play->OnClickLevel();
}
