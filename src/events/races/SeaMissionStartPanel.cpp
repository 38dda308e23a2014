/*
 * Shows the sailing race's announcement and lets the player join. OnOpen sets the texts and reads
 * isExpire() to choose between the offer to start (2) and the help view (other values).
 * OnClick_Start asks SeaMissionDataMgr for the rankings, and a successful reply sets the state to
 * 0 and opens SeaMissionWindow. The time text follows the per-second event between AddListener and
 * RemoveListener.
 */
#include "events/races/SeaMissionStartPanel.h"

#include "app/QuvaneSDK.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "events/races/SeaMissionWindow.h"
#include "fx/EffectManager.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/SeaMissionDataMgr.h"
#include "ui/UIManager.h"

void SeaMissionStartPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RankingStartPanel.prefab";
    m_HasOpenAnim = true;
}

void SeaMissionStartPanel::OnAwake() {
    txMP = plat::MakeHandle(GetComponent<plat::Text>("Content/Timer/Time"));
    desRTrans = plat::MakeHandle(GetComponent<plat::RectTransform>("Content/Des"));
    if (plat::GameObject* g = GetGameObject("Content/UImg_Loading")) loadingGObj = g->handle();
    if (plat::GameObject* g = GetGameObject("Content/confirm_btn")) startBtnGObj = g->handle();
    viewparts::OnClick(*this, "Content/confirm_btn", [this] { OnClick_Start(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    if (auto* img = GetComponent<plat::Image>("Content/show_img"))
        img->SetSprite("Assets/Arts/Textures/Single/ActivityBackgrounds/pic_SeaMissionMap.png");
}

void SeaMissionStartPanel::OnOpen() {
    // Fills the time at once; otherwise the prefab's text would stay until the next per-second
    // event.
    RefreshPerSecond({});
    SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
    if (m && m->isExpire() != 2) {
        if (plat::GameObject* b = startBtnGObj.Get()) b->SetActive(false);
        if (plat::RectTransform* d = desRTrans.Get())
            d->SetAnchoredPosition({d->anchoredPosition().x, d->anchoredPosition().y - 105});
    }
    viewparts::SetText(*this, "Content/TitleBackground/title_text",
                       UtilsString::LanguageText(Language_Key::WeekendEvent_SailingTitle));
    viewparts::SetText(*this, "Content/Des",
                       UtilsString::LanguageText(Language_Key::WeekendEvent_SailingStart));
    // The button has two text objects: this one is blanked and start_text carries the caption.
    viewparts::SetText(*this, "Content/confirm_btn/Text", "");
    viewparts::SetText(*this, "Content/confirm_btn/start_text",
                       UtilsString::LanguageText(Language_Key::WeekendEvent_StartBtn));
}

void SeaMissionStartPanel::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &SeaMissionStartPanel::RefreshPerSecond);
}

void SeaMissionStartPanel::RemoveListener() {
    UnRegisterAll();
}

void SeaMissionStartPanel::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    const auto& item = SeaMissionDataMgr::qVOPSItem();
    if (plat::Text* t = txMP.Get()) t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
}

void SeaMissionStartPanel::OnClick_Start() {
    // Hidden before the request goes out, so a second tap cannot send another one while the reply
    // is awaited.
    if (plat::GameObject* b = startBtnGObj.Get()) b->SetActive(false);
    if (plat::GameObject* l = loadingGObj.Get()) l->SetActive(true);
    SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
    if (!m) return;
    // A reply after the panel closed is ignored: the race stays not joined.
    plat::Handle<plat::GameObject> self = plat::MakeHandle(GetGameObject());
    m->UpdateRankingsData([self](bool ok) {
        if (!self.Get() || !UIManager::Instance().IsOpen<SeaMissionStartPanel>()) return;
        // A failed request leaves the state at its old value, so the race can be joined from a new
        // opening of the panel.
        if (!ok) {
            EffectManager::Instance().Play(10206, {0, 0, 0});
            UIManager::Instance().CloseUI<SeaMissionStartPanel>(false, true);
            return;
        }
        // With state 0 a tap on the icon opens the race window instead of this panel, and the
        // panel itself, opened from there, hides its start button.
        SeaMissionDataMgr::Instance()->SetIsExpire(0);
        // Uses the same task id as the end report in SeaMission::OnOpen; the two have to stay
        // equal to describe one task.
        QuvaneSDK::onEventTaskBegin("task_cycle_levelRush");
        UIManager::Instance().OpenUI<SeaMissionWindow>();
    });
}

void SeaMissionStartPanel::OnClickClose() {
    UIManager::Instance().CloseUI<SeaMissionStartPanel>(false, true);
}
