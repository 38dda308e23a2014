/*
 * Opens with the seconds left in the round and counts them down in a routine until the panel's
 * text is gone. endTime is a remaining time, not a moment: OnOpen computes it once and ClockTask
 * lowers it from then on. Both buttons end the same way, with the home page refreshed and the
 * panel closed.
 */
#include "hud/RankingStartPanel.h"

#include "app/QuvaneSDK.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "home/MainMap.h"
#include "home/MainWindow.h"
#include "hud/ViewParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"
#include "ui/TaskManager.h"
#include "ui/UIManager.h"

void RankingStartPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RankingStartPanel.prefab";
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
}

void RankingStartPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/confirm_btn", [this] { OnClick_Play(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    timeTxMP = plat::MakeHandle(GetComponent<plat::Text>("Content/Timer/Time"));
    if (auto* img = GetComponent<plat::Image>("Content/show_img"))
        img->SetSprite("Assets/Arts/Textures/Single/ActivityBackgrounds/league_bg_01.png");
}

void RankingStartPanel::OnOpen() {
    endTime = 1036800;  // 12 days, until network time is known
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    if (now >= 1)
        if (RankingDataInfoMgr* league = RankingDataInfoMgr::Instance())
            endTime = league->leagueEndTime - now;
    if (plat::Text* t = timeTxMP.Get()) t->SetText(UtilsTime::GetTimeStr(endTime));
    // Without this, opening again could leave two loops lowering the same endTime, and the clock
    // would run twice as fast.
    TaskManager::StopTask(clockTask);
    clockTask = TaskManager::StartTask(ClockTask());
    viewparts::SetText(*this, "Content/TitleBackground/title_text",
                       UtilsString::LanguageText(Language_Key::MasterLeague_Title));
    viewparts::SetText(*this, "Content/Des", UtilsString::LanguageText(Language_Key::MasterLeague_Desc));
}

plat::Routine RankingStartPanel::ClockTask() {
    // Each step needs the text: once the panel is gone the routine ends with it.
    plat::Handle<plat::Text> text = timeTxMP;
    while (plat::Text* t = text.Get()) {
        // OnOpen has already written the starting value, so the loop lowers it first: 3600 is
        // followed by 3599. The waits do the counting; network time isn't read again.
        --endTime;
        t->SetText(UtilsTime::GetTimeStr(endTime));
        co_await plat::WaitSeconds(1.0f);
    }
}

namespace {
// The window, its page, the map and the button may each be absent, so each is checked before use.
void RefreshHome() {
    MainWindow* home = MainWindow::Instance();
    MainExplorePanel* page = home ? home->explorePanel() : nullptr;
    if (!page) return;
    if (MainMap* map = page->mainMap()) map->SetMainMapInfo();
    if (MainLevelBtn* btn = MainExplorePanel::levelBtn) btn->InitData();
}
}  // namespace

void RankingStartPanel::OnClick_Play() {
    RefreshHome();
    UIManager::Instance().CloseUI<RankingStartPanel>();
}

void RankingStartPanel::OnClickClose() {
    RefreshHome();
    UIManager::Instance().CloseUI<RankingStartPanel>();
}
