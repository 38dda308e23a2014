/*
 * Fills the shared start popup for one race and keeps its count-down running. Picture, title,
 * description and time come from the RaceBinding of the panel's kind. The start button ends in
 * StartRace, which closes the popup and decides whether the ranking panel opens.
 */
#include "rankings/races/RaceStartPanels.h"

#include "core/UtilsString.h"
#include "home/StartPanelColorBG.h"
#include "hud/ViewParts.h"
#include "platform/ui/Image.h"
#include "rankings/races/RaceBinding.h"

void RaceStartPanelBase::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RankingStartPanel.prefab";
    m_HasOpenAnim = true;
    m_IsCache = false;
}

void RaceStartPanelBase::OnAwake() {
    viewparts::OnClick(*this, "Content/confirm_btn", [this] { OnClick_Start(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    if (auto* img = GetComponent<plat::Image>("Content/show_img"))
        img->SetSprite(RaceBinding::Of(m_Kind).picture);
    viewparts::SetText(*this, "Content/confirm_btn/Text", UtilsString::LanguageText("Home_Text"));
    // The Christmas race dresses the shared popup in red; the others keep the template's colours.
    if (m_Kind == RankingItemType::Christmas)
        if (auto* bg = GetComponent<StartPanelColorBG>()) bg->bgColor = BGColor::Red;
}

void RaceStartPanelBase::OnOpen() {
    const RaceBinding& race = RaceBinding::Of(m_Kind);
    // Fills the time at once; otherwise the label would keep the template's text until the first
    // tick.
    RefreshPerSecond();
    viewparts::SetText(*this, "Content/TitleBackground/title_text", UtilsString::LanguageText(race.titleKey));
    viewparts::SetText(*this, "Content/Des", UtilsString::LanguageText(race.descKey));
}

void ClownRankingStartPanel::OnOpen() {
    // Must run before a start tap, since OnClick_Start passes show on to StartRace. Arguments that
    // are absent or of another type leave show unchanged, false on a new panel.
    if (auto data = std::dynamic_pointer_cast<ClownRankingStartData>(m_OpenArgs)) show = data->show;
    RaceStartPanelBase::OnOpen();
}

void RaceStartPanelBase::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &RaceStartPanelBase::RefreshPerSecond);
    if (m_Kind == RankingItemType::Miner) RefreshPerSecond();
}

void RaceStartPanelBase::RemoveListener() {
    UnRegisterAll();
}

void RaceStartPanelBase::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    viewparts::SetText(*this, "Content/Timer/Time", RaceBinding::Of(m_Kind).TimeText());
}

void RaceStartPanelBase::OnClickClose() {
    CloseSelf();
}

void RaceStartPanelBase::StartRace(bool openPanel) {
    CloseSelf();
    const RaceBinding& race = RaceBinding::Of(m_Kind);
    // Clown goes by openPanel alone; the others ignore it and check whether their ranking panel is
    // open. So Mole started over its open panel only closes the popup, as Clown does with show
    // false.
    if (m_Kind == RankingItemType::Clown ? openPanel : !race.RankingPanelOpen()) race.OpenRankingPanel();
}
