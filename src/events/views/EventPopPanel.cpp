/*
 * Announces an event with its picture and a countdown, and on confirmation opens the event's
 * window. Opening copies what is needed from the live record and starts a clock that reschedules
 * itself each second until the panel closes.
 */
#include "events/views/EventPopPanel.h"

#include "app/QuvaneSDK.h"
#include "core/TimerManager.h"
#include "core/UtilsTime.h"
#include "events/EventItem.h"
#include "events/EventManager.h"
#include "hud/ViewParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIManager.h"

void EventPopPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RankingStartPanel.prefab";
    m_HasOpenAnim = true;
    m_HasCloseAnim = false;
    m_IsBackGroundClose = false;
}

void EventPopPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/confirm_btn", [this] { OnConfirm(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
}

void EventPopPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<EventPopPanelData>(m_OpenArgs);
    EventManager* m = EventManager::Instance();
    // The argument field qVOPSItem is used as the event id.
    EventData* e = data && m ? m->GetEvent(data->qVOPSItem) : nullptr;
    const EventConfigData* row = e ? EventConfig::GetData(e->id) : nullptr;
    if (!e || !row) return;
    qvopsItem = e->id;
    action = data->action;
    e->oneShow = false;  // announced
    configData = *row;
    // Seconds left: a 3 day event that started 100000 seconds ago has 259200 - 100000 = 159200.
    // The cast keeps the multiplication in 64 bits.
    endTime = e->unStartEvent + int64_t(row->day) * 86400 - QuvaneSDK::GetLocalTime();
    viewparts::SetActive(*this, "Content/Timer", endTime > 0);
    auto* des = GetComponent<plat::RectTransform>("Content/Des");
    if (endTime >= 1) {
        viewparts::SetText(*this, "Content/Timer/Time", UtilsTime::GetTimeStr(endTime));
        clockTask.Release();
        if (des) des->SetAnchoredPosition({0, -316});
    } else if (des) {
        des->SetAnchoredPosition({0, -306});
    }
    if (auto* img = GetComponent<plat::Image>("Content/show_img"))
        img->SetSprite("Assets/Arts/Textures/Single/EventIcon/" + e->group + ".png");
    UpdateClock();
}

void EventPopPanel::UpdateClock() {
    if (!GetComponent<plat::Text>("Content/Timer/Time")) return;
    // Counts ticks instead of reading the clock again; the text stops at zero although the counter
    // goes on below it.
    --endTime;
    viewparts::SetText(*this, "Content/Timer/Time", UtilsTime::GetTimeStr(std::max<int64_t>(endTime, 0)));
    clockTask = TimerManager::Instance().Delay(1000, [this] { UpdateClock(); });
}

void EventPopPanel::OnClose() {
    // Releasing the pending tick ends the chain, since each tick is what schedules the next.
    clockTask.Release();
}

void EventPopPanel::OnConfirm() {
    if (action) action();
    // Id and config are copied before the close, so nothing after it reads the panel's members.
    const int id = qvopsItem;
    const EventConfigData row = configData;
    UIManager::Instance().CloseUI<EventPopPanel>();
    EventManager* m = EventManager::Instance();
    EventData* e = m ? m->GetEvent(id) : nullptr;
    // The record is looked up again after the callback and the close; groups outside this list
    // just close the panel.
    if (e &&
        (e->group == "streakBird" || e->group == "temple" || e->group == "snow" || e->group == "pyramid"))
        EventItem::OpenEventWindow(*e, row);
}

void EventPopPanel::OnClickClose() {
    UIManager::Instance().CloseUI<EventPopPanel>();
}
