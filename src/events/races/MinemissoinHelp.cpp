/*
 * Reuses the start panel's prefab as a help page by hiding its start button and describing the
 * stage's target. All texts are written in OnOpen; there is no per-second listener, so the time
 * shown is the one at opening and does not count down.
 */
#include "events/races/MinemissoinHelp.h"

#include "core/Tool.h"
#include "core/UtilsString.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/MineMissoinDataMgr.h"
#include "ui/UIManager.h"

void MinemissoinHelp::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RankingStartPanel.prefab";
    m_HasOpenAnim = true;
}

void MinemissoinHelp::OnAwake() {
    txMP = plat::MakeHandle(GetComponent<plat::Text>("Content/Timer/Time"));
    title = plat::MakeHandle(GetComponent<plat::Text>("Content/TitleBackground/title_text"));
    desTMP = plat::MakeHandle(GetComponent<plat::Text>("Content/Des"));
    // Kept so that OnOpen can hide the button, which gets no click handler here.
    if (plat::GameObject* b = GetGameObject("Content/confirm_btn")) startBtnGObj = b->handle();
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    if (auto* img = GetComponent<plat::Image>("Content/show_img"))
        img->SetSprite("Assets/Arts/Textures/MineMissoin/pic_MineMissionMap.png");
}

void MinemissoinHelp::OnOpen() {
    if (plat::GameObject* b = startBtnGObj.Get()) b->SetActive(false);
    MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
    const auto& item = MineMissoinDataMgr::qVOPSItem();
    if (plat::Text* t = txMP.Get()) t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
    if (plat::Text* t = title.Get())
        t->SetText(UtilsString::LanguageText(Language_Key::WeekendEvent_MiningTitle) + " " +
                   (m ? m->GetRomeNum() : std::string()));
    // The target falls back to 3 without a data manager, the same value MineMissoinCar uses, so
    // the help and the lanes agree.
    if (plat::Text* t = desTMP.Get())
        t->SetText(
            UtilsString::LanguageText(Language_Key::WeekendEvent_Stage, m ? m->GetStageLevelNum() : 3));
}

void MinemissoinHelp::OnClickClose() {
    UIManager::Instance().CloseUI<MinemissoinHelp>(false, true);
}
