/*
 * Drives one event entry: its texts, countdown, state objects and buttons. InData picks the event
 * to show for a group and keeps its id and configuration row; the other methods look the event up
 * again through GetEvent and do nothing when there is none. Broadcast events then refresh only the
 * part that changed. Taps lead to OnPlayGame, which opens the group's window, or to OnRechallenge,
 * which takes coins first and sends the player to the shop when they are short.
 */
#include "events/EventItem.h"

#include <array>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QVCResUseTo.h"
#include "app/QVCString.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "events/EventManager.h"
#include "events/views/EventChristmasWindow.h"
#include "events/views/EventDesertWindow.h"
#include "events/views/EventTwoLevelWindow.h"
#include "events/views/EventLongWindow.h"
#include "events/views/EventWinCards.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPanelData.h"
#include "rankings/races/RaceRankingPanels.h"
#include "ui/UIManager.h"

namespace {
constexpr int64_t kDay = 86400;
// The order matters: the index is the event's unlock value, so 0 shows unlockObj, 1 playObj, 2
// completeObj and 3 endObj.
const char* const kStateObjects[] = {"unlockObj", "playObj", "completeObj", "endObj"};

// Names the spending reason for a paid replay; groups not listed are booked as none.
QVCResUseTo ReplayReason(const std::string& group) {
    if (group == "streakBird") return QVCResUseTo::buyReplayBird;
    if (group == "Boss") return QVCResUseTo::buyReplayBOSS;
    if (group == "temple") return QVCResUseTo::buyReplayTemple;
    if (group == "snow") return QVCResUseTo::buyReplaySnow;
    if (group == "pyramid") return QVCResUseTo::buyReplayPyramid;
    return QVCResUseTo::none;
}
}  // namespace

void EventItem::Awake() {
    // The subscriptions last from Awake to OnDestroy, not just while the entry is visible, so an
    // entry hidden by InData can be shown again when a new event for its group is announced.
    m_OnSecond = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &EventItem::RefreshUIBySecond);
    m_OnState =
        TypeEventSystem::Register<EventType::EventActivityType>(this, &EventItem::EventActivityTypeUpdate);
    m_OnNew =
        TypeEventSystem::Register<EventType::EventActivityNew>(this, &EventItem::EventActivityNewUpdate);
    m_OnLanguage = TypeEventSystem::Register<EventType::UpdateLangUage>(this, &EventItem::UpdateLangUage);
    plat::Transform* t = transform();
    // Each button is optional: a layout without the child or its Button simply gets no listener.
    if (plat::Transform* b = t->Find("playObj/playBtn"))
        if (auto* btn = b->gameObject()->GetComponent<plat::Button>())
            btn->onClick().AddListener([this] { OnPlayGame(); });
    if (plat::Transform* b = t->Find("endObj/Rechallenge"))
        if (auto* btn = b->gameObject()->GetComponent<plat::Button>())
            btn->onClick().AddListener([this] { OnRechallenge(); });
    if (plat::Transform* b = t->Find("iconImg"))
        if (auto* btn = b->gameObject()->GetComponent<plat::Button>())
            btn->onClick().AddListener([this] { OnImgPlayGame(); });
}

void EventItem::OnDestroy() {
    // The handlers are bound to this object, so the subscriptions must end before it goes away.
    m_OnSecond.Dispose();
    m_OnState.Dispose();
    m_OnNew.Dispose();
    m_OnLanguage.Dispose();
}

void EventItem::SetActive(const char* path, bool on) {
    if (plat::Transform* c = transform()->Find(path)) c->gameObject()->SetActive(on);
}
bool EventItem::IsActive(const char* path) const {
    plat::Transform* c = transform()->Find(path);
    // Reads the child's own switch, not whether its parents are visible; a missing child counts as
    // inactive.
    return c && c->gameObject()->activeSelf();
}
void EventItem::SetText(const char* path, const std::string& text) {
    if (plat::Transform* c = transform()->Find(path))
        if (auto* t = c->gameObject()->GetComponent<plat::Text>()) t->SetText(text);
}

// Looks the event up by id on each use instead of keeping a pointer. An id of -1 stands for no
// event and gives null.
EventData* EventItem::GetEvent() const {
    EventManager* m = EventManager::Instance();
    return m && m_ShowEventId >= 0 ? m->GetEvent(m_ShowEventId) : nullptr;
}

void EventItem::InData(const std::string& group) {
    m_Group = group;
    EventManager* m = EventManager::Instance();
    EventData* e = m ? m->GetShowEvent(group) : nullptr;
    const EventConfigData* row = e ? EventConfig::GetData(e->id) : nullptr;
    // An event without a configuration row cannot be drawn, so it is treated like no event. The id
    // is cleared so that later refreshes and taps stop at GetEvent.
    if (!e || !row) {
        m_ShowEventId = -1;
        gameObject()->SetActive(false);
        return;
    }
    m_ShowEventId = e->id;
    // The row is kept here because the texts, the countdown and the replay price all read it
    // later.
    m_ConfigData = *row;
    if (plat::Transform* c = transform()->Find("iconImg"))
        if (auto* img = c->gameObject()->GetComponent<plat::Image>())
            img->SetSprite("Assets/Arts/Textures/Single/EventIcon/" + std::to_string(e->id) + ".png");
    UpdateUI();
}

void EventItem::ShowTexts() {
    EventData* e = GetEvent();
    if (!e) return;
    SetText("nameTxMP", UtilsString::LanguageText(m_ConfigData.name));
    SetText("unlockObj/unlockTxMP",
            UtilsString::LanguageText(Language_Key::Home_Treasureunlock, m_ConfigData.unLock));
    // No null check is needed: GetEvent has just returned an event, which it can only do with a
    // manager present.
    EventManager* m = EventManager::Instance();
    // This group takes its progress from counters on the manager rather than from the event and
    // its row, and it is the only one that can show the red dot.
    if (m_Group == "clutchChallenge") {
        SetText("levelTxMP", UtilsString::LanguageText(Language_Key::Event_ReleasebirdsProgress,
                                                       m->challengePassLevel, m->challengeMaxLevel));
        SetActive("redObj", m->isNewLevel);
    } else {
        SetActive("redObj", false);
        SetText("levelTxMP", UtilsString::LanguageText(Language_Key::Event_ReleasebirdsProgress, e->passLevel,
                                                       m_ConfigData.levelCount));
    }
}

void EventItem::ShowState() {
    EventData* e = GetEvent();
    if (!e) return;
    for (int i = 0; i < 4; ++i) SetActive(kStateObjects[i], e->unlock == i);
    SetActive("bingo", e->unlock == 2);
    // The countdown is only switched off here; TimeStarts switches it on, as it also knows whether
    // time is left.
    if (e->unlock != 1) SetActive("timeObj", false);
    // An event with the value kEventNoTime hides the entire entry.
    gameObject()->SetActive(e->unlock != kEventNoTime);
    // The new badge needs a playable event, so a new event that is still locked does not show it.
    SetActive("NewObj", e->isNew && e->unlock == 1);
}

void EventItem::UpdateUI() {
    EventData* e = GetEvent();
    if (!e) return;
    ShowTexts();
    TimeStarts();
    ShowState();
    // The lock's animator rests until a tap on the icon asks for the shake in OnImgPlayGame.
    if (plat::Transform* c = transform()->Find("unlockObj"))
        if (auto* a = c->gameObject()->GetComponent<plat::Animator>()) a->SetEnabled(false);
    SetText("endObj/Rechallenge/coinTxMP", std::to_string(m_ConfigData.RechallengeCoin));
    // This group shows no level progress, so its name gets a position of its own.
    if (m_Group == "GoldRush") {
        SetActive("levelTxMP", false);
        if (plat::Transform* c = transform()->Find("nameTxMP")) c->SetLocalPosition({-159.8f, -140.0f, 0.0f});
    }
}

void EventItem::TimeStarts() {
    EventData* e = GetEvent();
    if (!e) return;
    const int64_t now = QuvaneSDK::GetLocalTime();
    // Counts the days from the start time in seconds. A 3-day event started 100000 s ago has
    // 259200 - 100000 = 159200 s left. Widening `day` before multiplying keeps the product out of
    // int range limits.
    const int64_t left = e->unStartEvent + int64_t(m_ConfigData.day) * kDay - now;
    // A local time below 1 is taken as unknown. An event with day 0 has no seconds left once
    // started, so it shows no countdown.
    if (left < 1 || now < 1 || e->unlock != 1) {
        SetActive("timeObj", false);
        return;
    }
    SetActive("timeObj", true);
    SetText("timeObj/time", UtilsTime::GetTimeStr(left));
}

// A lighter refresh than UpdateUI: it updates visibility and texts, and leaves the state objects
// and countdown alone.
void EventItem::UpdatePanelShow() {
    EventData* e = GetEvent();
    if (!e) return;
    gameObject()->SetActive(e->unlock != kEventNoTime);
    ShowTexts();
}

void EventItem::RefreshUIBySecond(const EventType::RefreshPerSecond&) {
    if (GetEvent()) TimeStarts();
}

void EventItem::EventActivityTypeUpdate(const EventType::EventActivityType& e) {
    // The event is broadcast to all entries, so each one reacts only to its own id.
    if (e.id == m_ShowEventId) ShowState();
}

void EventItem::EventActivityNewUpdate(const EventType::EventActivityNew& e) {
    // Runs the full InData, because the group may now show an event with a different id, icon and
    // row.
    if (e.group == m_Group) InData(m_Group);
}

void EventItem::UpdateLangUage(const EventType::UpdateLangUage&) {
    if (GetEvent()) ShowTexts();
}

// Picks the window by group and returns true when one was opened. Most branches report a topic
// first and hand the event and its row to the window; a group without a branch is only logged.
bool EventItem::OpenEventWindow(EventData& e, const EventConfigData& row) {
    if (e.group == "temple") {
        plat::PublisherSdk::Track("analytics_topic",
                                  {{"topic", std::string(QVCName(QVCString::lvTopic_temple))}});
        UIManager::Instance().OpenUI<EventLongWindow>(std::make_shared<EventLongWindowData>(e, row), {},
                                                      true);
        return true;
    }
    // The ranking panel is opened without the event or its row, and no topic is reported.
    if (e.group == "GoldRush") {
        UIManager::Instance().OpenUI<MinerRankingPanel>();
        return true;
    }
    if (e.group == "snow") {
        plat::PublisherSdk::Track("analytics_topic",
                                  {{"topic", std::string(QVCName(QVCString::lvTopic_snow))}});
        UIManager::Instance().OpenUI<EventChristmasWindow>(std::make_shared<EventChristmasWindowData>(e, row),
                                                           {}, true);
        return true;
    }
    if (e.group == "Boss") {
        // A run of the Boss event starts with a boss card drawn for its levels.
        EventManager* m = EventManager::Instance();
        if (m && m->BossCard == std::array<int, 3>{0, 0, 0}) {
            UIManager::Instance().OpenUI<EventWinCards>(std::make_shared<EventWinCardsData>());
            return true;
        }
    }
    if (e.group == "pyramid") {
        plat::PublisherSdk::Track("analytics_topic",
                                  {{"topic", std::string(QVCName(QVCString::lvTopic_pyramid))}});
        UIManager::Instance().OpenUI<EventDesertWindow>(std::make_shared<EventDesertWindowData>(e, row), {},
                                                        true);
        return true;
    }
    if (e.group == "streakBird") {
        plat::PublisherSdk::Track("analytics_topic",
                                  {{"topic", std::string(QVCName(QVCString::lvTopic_birds))}});
        UIManager::Instance().OpenUI<EventTwoLevelWindow>(std::make_shared<EventTwoWindowData>(e, row), {},
                                                          true);
        return true;
    }
    Log::I("活动窗口未接入：", e.group);
    return false;
}

void EventItem::OnPlayGame() {
    EventData* e = GetEvent();
    if (!e) return;
    // The badge on screen decides whether the event counts as seen. The flag and the object are
    // changed together, because the flag alone would leave the badge up until the next ShowState.
    if (IsActive("NewObj")) {
        e->isNew = false;
        SetActive("NewObj", false);
    }
    OpenEventWindow(*e, m_ConfigData);
}

// The icon acts by state: a playable event opens, a locked one shakes its lock, and a completed
// one opens while its time lasts. In the ended state it does nothing, as that state has its own
// replay button.
void EventItem::OnImgPlayGame() {
    EventData* e = GetEvent();
    if (!e) return;
    if (IsActive("playObj")) {
        OnPlayGame();
        return;
    }
    if (e->unlock == 0) {
        // Switching the object off and on lets the shake begin anew when the player taps
        // repeatedly.
        SetActive("unlockObj", false);
        SetActive("unlockObj", true);
        if (plat::Transform* c = transform()->Find("unlockObj"))
            if (auto* a = c->gameObject()->GetComponent<plat::Animator>()) {
                // UpdateUI left the animator disabled, so it must be enabled before it can play.
                a->SetEnabled(true);
                a->Play("unlock_shake");
            }
    } else if (e->unlock == 2) {
        // A finished ladder can still be looked at until its window (or cool-down) is over.
        int64_t until = 0;
        // Without a length in days, the limit is the recorded end plus a cool-down in minutes: cd
        // 30 allows 1800 s more. With no end recorded there is no limit to measure, so the tap is
        // ignored.
        if (m_ConfigData.day < 1) {
            if (e->unEndEvent < 1) return;
            until = e->unEndEvent + int64_t(m_ConfigData.cd) * 60;
        } else {
            until = e->unStartEvent + int64_t(m_ConfigData.day) * kDay;
        }
        if (QuvaneSDK::GetLocalTime() < until) OnPlayGame();
    }
}

void EventItem::OnRechallenge() {
    // Stops before any coins are taken when no event is shown.
    if (m_ShowEventId < 0) return;
    AssetData& coins = AssetDataMgr::GetAssetData(AssetType::Coin);
    // Cost comes first, and the replay starts only when it succeeds.
    if (coins.Cost(m_ConfigData.RechallengeCoin, ReplayReason(m_Group))) {
        if (EventManager* m = EventManager::Instance()) m->Rechallenge(m_ShowEventId);
        // Reads the event again after the restart, so that the entry and the window opened next
        // show the new run.
        InData(m_Group);
        OnPlayGame();
        return;
    }
    auto request = std::make_shared<ShopPanelData>();
    request->assetType = AssetType::Coin;
    request->dotName = std::string(QVCName(QVCString::storeNode_other));
    request->needCoin = m_ConfigData.RechallengeCoin;
    // The entry may be destroyed while the shop is open, so the callback holds a handle to its
    // object instead of `this`.
    plat::Handle<plat::GameObject> self = plat::MakeHandle(gameObject());
    // After a purchase the whole method runs again and takes the price then. If the coins are
    // still short, the shop opens once more.
    request->buySuccessFunc = [self] {
        if (plat::GameObject* go = self.Get())
            if (auto* item = go->GetComponent<EventItem>()) item->OnRechallenge();
    };
    Log::I("再次挑战金币不足，打开商店：", request->needCoin);
    UIManager::Instance().OpenUI<ShopPanel>(request);
}
