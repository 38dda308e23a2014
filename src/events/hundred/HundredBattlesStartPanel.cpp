/*
 * Shows the race's description and time left with a start button, or a countdown with the button
 * hidden. OnOpen updates the race item and writes a first description, then calls
 * RefreshPerSecond, which corrects the texts and runs again on each per-second event while the
 * listener is registered. Starting checks the item once more, while closing goes by the
 * description on screen.
 */
#include "events/hundred/HundredBattlesStartPanel.h"

#include <string>

#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "events/HundredBattlesDataMgr.h"
#include "events/hundred/HundredBattlesLoadingPanel.h"
#include "home/MainExplorePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/SmallComponents.h"
#include "ui/UIManager.h"

namespace {
HundredBattlesDataMgr& M() {
    return *HundredBattlesDataMgr::Instance();
}
// The race counts as live when the item exists, carries extra parameters and has an end time of at
// least 1. The current time is not consulted.
bool Live(const std::optional<QVOPSItem>& item) {
    return item && !item->GetExtraParams("").empty() && item->GetEndTime() >= 1;
}
}  // namespace

void HundredBattlesStartPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RankingStartPanel.prefab";
    m_HasOpenAnim = true;
}

void HundredBattlesStartPanel::OnAwake() {
    txMP = plat::MakeHandle(GetComponent<plat::Text>("Content/Timer/Time"));
    title = plat::MakeHandle(GetComponent<plat::Text>("Content/TitleBackground/title_text"));
    desTMP = plat::MakeHandle(GetComponent<plat::Text>("Content/Des"));
    btnText = plat::MakeHandle(GetComponent<plat::Text>("Content/confirm_btn/start_text"));
    // The shared template's own label gives way to the one this panel sets.
    if (plat::GameObject* g = GetGameObject("Content/confirm_btn/Text")) g->SetActive(false);
    if (plat::GameObject* g = GetGameObject("Content/confirm_btn/start_text")) {
        g->SetActive(true);
        // SetBtn writes this label, so its own Multilingual component is switched off.
        if (auto* lang = g->GetComponent<Multilingual>()) lang->SetEnabled(false);
    }
    if (plat::GameObject* g = GetGameObject("Content/confirm_btn")) {
        startBtnGObj = g->handle();
        if (auto* b = g->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClick_Start(); });
    }
    if (auto* b = GetComponent<plat::Button>("Content/close_btn"))
        b->onClick().AddListener([this] { OnClickClose(); });
    if (auto* img = GetComponent<plat::Image>("Content/show_img"))
        img->SetSprite("Assets/Arts/Textures/Single/ActivityBackgrounds/bg_hundred.png");
}

void HundredBattlesStartPanel::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &HundredBattlesStartPanel::RefreshPerSecond);
}

void HundredBattlesStartPanel::RemoveListener() {
    UnRegisterAll();
}

// The refresh calls this every second, so a text that has not changed is not set again.
void HundredBattlesStartPanel::SetDes(const std::string& text) {
    if (plat::Text* t = desTMP.Get(); t && t->text() != text) t->SetText(text);
}

void HundredBattlesStartPanel::SetBtn(const std::string& text) {
    if (plat::Text* t = btnText.Get(); t && t->text() != text) t->SetText(text);
}

// Moves the parent of the time text rather than the text itself. Only x and y are compared, so a
// target that differs in z alone moves nothing.
void HundredBattlesStartPanel::MoveTimer(plat::Vector3 to) {
    plat::Text* t = txMP.Get();
    plat::Transform* parent = t ? t->transform()->parent() : nullptr;
    if (!parent) return;
    const plat::Vector3 at = parent->localPosition();
    if (at.x != to.x || at.y != to.y) parent->SetLocalPosition(to);
}

void HundredBattlesStartPanel::OnOpen() {
    HundredBattlesDataMgr& m = M();
    m.UpdateQVOPSItem();
    if (plat::Text* t = title.Get()) t->SetText(UtilsString::LanguageText(Language_Key::DayEvent_MarshQuest));
    // The cool-down text is written only here. The refresh leaves it in place while the countdown
    // of a live race runs, and replaces it with the start text once the countdown falls below 1.
    const auto& item = m.qVOPSItem;
    if (!item || item->GetExtraParams("").empty())
        SetDes(UtilsString::LanguageText(Language_Key::DayEvent_MarshQuestOver));
    else if (item->GetInternalCountdown() > 0)
        SetDes(UtilsString::LanguageText(Language_Key::DayEvent_MarshQuestFail));
    else
        SetDes(UtilsString::LanguageText(Language_Key::DayEvent_MarshQuestStart));
    // The refresh moves the timer only to its countdown place, so each opening has to put it back
    // first.
    MoveTimer(timeDefVector);
    RefreshPerSecond({});
}

void HundredBattlesStartPanel::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    const auto& item = M().qVOPSItem;
    if (!Live(item)) {
        SetDes(UtilsString::LanguageText(Language_Key::DayEvent_MarshQuestOver));
        SetBtn(UtilsString::LanguageText(Language_Key::GameFail_ContitueBottom));
    }
    // Without an item the countdown is 0, which takes the first branch: the button stays visible
    // with the label set above, and a tap on it merely closes the panel.
    const int64_t c = item ? item->GetInternalCountdown() : 0;
    time = c;
    plat::GameObject* btn = startBtnGObj.Get();
    if (c < 1) {
        if (btn) btn->SetActive(true);
        if (plat::Text* t = txMP.Get()) t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
        // Only a live race gets the start texts; otherwise the race-over texts written above stay.
        if (item && !item->GetExtraParams("").empty() && item->GetEndTime() > 0) {
            SetDes(UtilsString::LanguageText(Language_Key::DayEvent_MarshQuestStart));
            SetBtn(UtilsString::LanguageText(Language_Key::WeekendEvent_StartBtn));
        }
    } else {
        // The hidden button is what blocks a start during the cool-down, as OnClick_Start does not
        // look at the countdown. At 1 it is still hidden, at 0 it returns.
        if (btn) btn->SetActive(false);
        if (plat::Text* t = txMP.Get()) t->SetText(UtilsTime::GetTimeStr(c));
        MoveTimer(timeDownTimeVector);
    }
}

void HundredBattlesStartPanel::OnClick_Start() {
    HundredBattlesDataMgr& m = M();
    // The item may have changed since the last refresh, so the tap checks it again.
    if (!Live(m.qVOPSItem)) {
        UIManager::Instance().CloseUI<HundredBattlesStartPanel>();
        return;
    }
    UIManager::Instance().CloseUI<HundredBattlesStartPanel>();
    UIManager::Instance().OpenUI<HundredBattlesLoadingPanel>();
    m.jionCount += 1;
}

void HundredBattlesStartPanel::OnClickClose() {
    plat::Text* t = desTMP.Get();
    // The displayed text serves as the state: if it is the race-over text, closing also updates
    // the home icon and ends the player's join. Code that announces the end must therefore use
    // this same language key.
    if (t && t->text() == UtilsString::LanguageText(Language_Key::DayEvent_MarshQuestOver)) {
        if (MainExplorePanel* page = MainExplorePanel::Instance()) page->UpdateHundreIcon();
        M().SetJoin(false);
    }
    UIManager::Instance().CloseUI<HundredBattlesStartPanel>();
}
