/*
 * Fills the shared start prefab with the mining stage's title, text and time, and leads on to the
 * race panel. OnAwake finds the parts and wires the buttons, and OnOpen writes the texts that
 * depend on the stage, so they are current at each opening. While its listener is registered, the
 * panel updates the time on every per-second event.
 */
#include "events/races/MineMissoinStartPanel.h"

#include "core/Tool.h"
#include "core/UtilsString.h"
#include "events/races/MineMissoinPanel.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/MineMissoinDataMgr.h"
#include "ui/UIManager.h"

void MineMissoinStartPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RankingStartPanel.prefab";
    m_HasOpenAnim = true;
}

void MineMissoinStartPanel::OnAwake() {
    txMP = plat::MakeHandle(GetComponent<plat::Text>("Content/Timer/Time"));
    title = plat::MakeHandle(GetComponent<plat::Text>("Content/TitleBackground/title_text"));
    desTMP = plat::MakeHandle(GetComponent<plat::Text>("Content/Des"));
    if (plat::GameObject* b = GetGameObject("Content/confirm_btn")) startBtnGObj = b->handle();
    viewparts::OnClick(*this, "Content/confirm_btn", [this] { OnClick_Start(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    // The button has two labels; this one is emptied and start_text carries the caption.
    viewparts::SetText(*this, "Content/confirm_btn/Text", "");
    viewparts::SetText(*this, "Content/confirm_btn/start_text",
                       UtilsString::LanguageText(Language_Key::WeekendEvent_StartBtn));
    if (auto* img = GetComponent<plat::Image>("Content/show_img"))
        img->SetSprite("Assets/Arts/Textures/Single/ActivityBackgrounds/pic_MineMissionMap.png");
}

void MineMissoinStartPanel::OnOpen() {
    if (plat::GameObject* b = startBtnGObj.Get()) b->SetActive(true);
    // Called by hand so that the time is right on opening and does not wait for the next event.
    RefreshPerSecond({});
    MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
    // Without a data manager the numeral is empty, and title and description are still written.
    const std::string rome = m ? m->GetRomeNum() : std::string();
    if (plat::Text* t = title.Get())
        t->SetText(UtilsString::LanguageText(Language_Key::WeekendEvent_MiningTitle) + " " + rome);
    if (plat::Text* t = desTMP.Get())
        t->SetText(UtilsString::LanguageText(Language_Key::WeekendEvent_MissionStart, rome));
}

void MineMissoinStartPanel::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &MineMissoinStartPanel::RefreshPerSecond);
}

// Undoes the registration made in AddListener.
void MineMissoinStartPanel::RemoveListener() {
    UnRegisterAll();
}

void MineMissoinStartPanel::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    const auto& item = MineMissoinDataMgr::qVOPSItem();
    // A missing item is passed on as a null pointer, so the text is still set.
    if (plat::Text* t = txMP.Get()) t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
}

// This panel is closed before the race panel is opened, so the start announcement does not stay
// behind the race screen.
void MineMissoinStartPanel::OnClick_Start() {
    OnClickClose();
    UIManager::Instance().OpenUI<MineMissoinPanel>();
}

void MineMissoinStartPanel::OnClickClose() {
    UIManager::Instance().CloseUI<MineMissoinStartPanel>(false, true);
}
