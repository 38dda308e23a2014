/*
 * Shows the derby's rule text and a running clock, with the start button kept hidden. OnAwake
 * finds the parts and wires the clicks, and OnOpen sets the texts and hides the button on each
 * opening. The per-second event, registered in AddListener and dropped in RemoveListener, keeps
 * the time current.
 */
#include "rankings/frog/FrogRankingHelpPanel.h"

#include "core/Tool.h"
#include "core/UtilsString.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/frog/FrogActivityPanel.h"
#include "ui/UIManager.h"

void FrogRankingHelpPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RankingStartPanel.prefab";
    m_HasOpenAnim = true;
}

void FrogRankingHelpPanel::OnAwake() {
    timeTmp = plat::MakeHandle(GetComponent<plat::Text>("Content/Timer/Time"));
    desTmp = plat::MakeHandle(GetComponent<plat::Text>("Content/Des"));
    if (plat::GameObject* b = GetGameObject("Content/confirm_btn")) startBtn = b->handle();
    viewparts::OnClick(*this, "Content/confirm_btn", [this] { OnClick_Start(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    viewparts::SetText(*this, "Content/confirm_btn/Text", "");
    if (auto* img = GetComponent<plat::Image>("Content/show_img"))
        img->SetSprite("Assets/Arts/Textures/Single/ActivityBackgrounds/img_bg_Frog.png");
}

void FrogRankingHelpPanel::OnOpen() {
    viewparts::SetText(*this, "Content/TitleBackground/title_text",
                       UtilsString::LanguageText(Language_Key::Event_FrogDerby));
    if (plat::Text* t = desTmp.Get()) {
        t->SetText(UtilsString::LanguageText(Language_Key::Event_FrogDerbyStart));
        // The largest font size, the place and the size of the text are set on each opening and
        // override what the prefab holds.
        t->resizeTextMaxSize = 55;
        if (auto* r = t->gameObject()->GetComponent<plat::RectTransform>()) {
            r->SetAnchoredPosition({0, -421});
            r->SetSizeDelta({780, 200});
        }
    }
    viewparts::SetText(*this, "Content/confirm_btn/start_text",
                       UtilsString::LanguageText(Language_Key::WeekendEvent_StartBtn));
    // OnAwake wires this button to OnClick_Start; hiding it leaves the close button as the panel's
    // visible way on.
    if (plat::GameObject* b = startBtn.Get()) b->SetActive(false);
    // Called directly with an empty event, so the time is right at once and not only from the
    // first tick.
    RefreshPerSecond({});
}

void FrogRankingHelpPanel::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &FrogRankingHelpPanel::RefreshPerSecond);
}

void FrogRankingHelpPanel::RemoveListener() {
    UnRegisterAll();
}

void FrogRankingHelpPanel::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    const auto& item = FrogActivityDataMgr::qVOPSItem;
    if (plat::Text* t = timeTmp.Get()) t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
}

// This panel is closed before the race screen is opened, so the two do not overlap.
void FrogRankingHelpPanel::OnClick_Start() {
    OnClickClose();
    UIManager::Instance().OpenUI<FrogActivityPanel>();
}

void FrogRankingHelpPanel::OnClickClose() {
    UIManager::Instance().CloseUI<FrogRankingHelpPanel>(false, true);
}
