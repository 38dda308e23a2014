/*
 * Keeps the event records in step with the config tables and moves them through their states.
 * OnEnter adds missing records first, then applies the table's open flags. RefreshPerSecond hands
 * the records whose unShow is true to DetectionUnlock, which derives a state from clock, player
 * level and progress; EventType then applies that state and signals the event bus. Despite its
 * name, unShow true means the record is still in play, and the first such row of a group is what
 * GetShowEvent returns. Level results, claims and restarts edit the same records.
 */
#include "events/EventManager.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/GameEventStatistics.h"
#include "app/LevelDataMgr.h"
#include "app/QVCString.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ChallengeConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "level/LevelManager.h"
#include "shop/PushManager.h"

namespace {
constexpr int64_t kDay = 86400;

// In these groups value counts lives: it is filled from the config row when a run is first
// announced or re-challenged, and EventSetPassLevel adds one per win.
bool CountsLives(const std::string& group) {
    return group == "Boss" || group == "temple" || group == "snow";
}

// The event's remote operations item ("ops_" + group), when the publisher has one.
std::optional<QVOPSItem> OpsItem(const std::string& group) {
    return QuvaneSDK::GetOPSItem("ops_" + group);
}
}  // namespace

void EventManager::Initialize() {
    if (auto old = DataManager::GetEventData()) data = *old;
}

// InitConfig has to run before SyncEventData, which walks the records and would otherwise miss
// those just added for new rows.
void EventManager::OnEnter() {
    InitConfig();
    RewardConfig();
    SyncEventData();
}

void EventManager::InitConfig() {
    eventConfigs.clear();
    for (const EventConfigData& row : EventConfig::Instance().dataArray) {
        auto it = std::find_if(eventConfigs.begin(), eventConfigs.end(),
                               [&](const auto& g) { return g.first == row.group; });
        if (it == eventConfigs.end()) it = eventConfigs.insert(eventConfigs.end(), {row.group, {}});
        it->second.push_back(row);
        // A record is added only for a row that has none yet, so saved progress survives a
        // repeated call.
        if (!data.IsEventData(row)) {
            EventData e;
            e.id = row.id;
            e.group = row.group;
            e.isOpen = row.isOpen;
            data.eventDatas.push_back(e);
        }
    }
    // GetShowEvent and IsNextEvent take this order as the order of play. The stable sort keeps
    // rows with equal unLock in table order.
    for (auto& g : eventConfigs)
        std::stable_sort(
            g.second.begin(), g.second.end(),
            [](const EventConfigData& a, const EventConfigData& b) { return a.unLock < b.unLock; });

    // Summed afresh on each call because it is not saved: themes of 20 and 30 levels give 50.
    challengeMaxLevel = 0;
    const auto& themes = ChallengeConfig::Instance().dataArray;
    for (size_t i = 0; i < themes.size(); ++i) {
        const ChallengeConfigData& row = themes[i];
        challengeMaxLevel += row.maxLevel;
        // Themes are kept by table position: a new row adds a theme, a removed one drops the last.
        if (i >= m_ChallengeList.size()) {
            ChallengeThemeData t;
            t.theme = row.id;
            m_ChallengeList.push_back(t);
            isNewLevel = true;
        }
        auto& levels = m_ChallengeList[i].ListLevel;
        // The list only grows, so finished levels keep their mark, and a lowered maxLevel does not
        // shorten it. LevelIndex is the size before the push, hence counted from 0.
        while (static_cast<int>(levels.size()) < row.maxLevel) {
            ChallengeLevelInfo l;
            l.theme = row.id;
            l.LevelIndex = static_cast<int>(levels.size());
            levels.push_back(l);
            isNewLevel = true;
        }
    }
    if (m_ChallengeList.size() > themes.size()) m_ChallengeList.resize(themes.size());

    // Keys are "theme_level" with both numbers as the table has them, such as "1_3". For a
    // duplicate pair emplace keeps the first row.
    challengeComplete.clear();
    for (const ChallengeCompleteConfigData& row : ChallengeCompleteConfig::Instance().dataArray)
        challengeComplete.emplace(std::to_string(row.theme) + "_" + std::to_string(row.level), row);
}

void EventManager::RewardConfig() {
    // Without the clear, a second call would append every reward row again.
    rewardConfigs.clear();
    for (const EventRewardsConfigData& row : EventRewardsConfig::Instance().dataArray)
        rewardConfigs[row.eventId].push_back(row);
}

// A record with an id of 1 or less, or without a config row, is taken out of play. The others copy
// isOpen from the table, so a flag changed there reaches existing saves.
void EventManager::SyncEventData() {
    for (EventData& e : data.eventDatas) {
        const EventConfigData* row = e.id > 1 ? EventConfig::GetData(e.id) : nullptr;
        if (row)
            e.isOpen = row->isOpen;
        else
            e.unShow = false;
    }
}

const EventConfigData* EventManager::Row(int id) const {
    return EventConfig::GetData(id);
}

EventData* EventManager::GetEvent(int id) {
    for (EventData& e : data.eventDatas)
        if (e.id == id) return &e;
    return nullptr;
}

const std::vector<EventConfigData>* EventManager::GetGroupConfigs(const std::string& group) const {
    for (const auto& g : eventConfigs)
        if (g.first == group) return &g.second;
    return nullptr;
}

// Rows are walked in unlock order, so the result is the group's earliest record still in play;
// clearing its unShow makes a later row's record the answer. The pointer leads into
// data.eventDatas and may not hold after InitConfig adds records.
EventData* EventManager::GetShowEvent(const std::string& group) {
    const std::vector<EventConfigData>* rows = GetGroupConfigs(group);
    if (!rows) return nullptr;
    for (const EventConfigData& row : *rows)
        for (EventData& e : data.eventDatas)
            if (e.id == row.id && e.unShow) return &e;
    return nullptr;
}

void EventManager::RefreshPerSecond() {
    // By index: a retired record runs the schedule again from inside this loop.
    for (size_t i = 0; i < data.eventDatas.size(); ++i)
        if (data.eventDatas[i].unShow) DetectionUnlock(data.eventDatas[i]);
}

// Picks one state per call and passes it to EventType, even when it is unchanged, because
// EventType also does work that waits for a later second. Finished states go on to the check at
// the end, which may move the group to its next row.
void EventManager::DetectionUnlock(EventData& e) {
    const int64_t now = QuvaneSDK::GetLocalTime();
    const EventConfigData* row = Row(e.id);
    // Without a clock or a config row no state can be derived. The signal goes out once, on
    // entering kEventNoTime; when time is back, EventType sees a different state and signals
    // again.
    if (now <= 0 || !row) {
        if (e.unlock != kEventNoTime) {
            e.unlock = kEventNoTime;
            TypeEventSystem::Send(EventType::EventActivityType{e.id, false});
        }
        return;
    }
    const int passLevel = LevelDataMgr::Instance()->data.EventData(e.id).passLevel;
    const int levelCount = row->levelCount;
    const int playerLevel = LevelManager::CurrentPlusPassLevel();
    // A lost start time is rebuilt from the end time: with day 3 it lies 259200 seconds before
    // unEndEvent. Rechallenge clears both fields, so this does not bring an old window back.
    if (e.unStartEvent <= 0 && e.unEndEvent >= 1) e.unStartEvent = e.unEndEvent - row->day * kDay;
    // A run whose end effects have run is over: only a re-challenge opens it again, so a clock
    // put back (or one that was unknown for a while) neither reopens nor relocks it.
    const bool runOver = !e.qVopsItemClose;

    int64_t moveOnAt = -1;
    // This branch serves runs that have not started and events without a time limit (day below 1).
    // Opening stamps unStartEvent, so a limited event takes the other branch from the next second
    // on.
    if (e.unStartEvent <= 0 || row->day < 1) {
        if (levelCount != 0 && passLevel == levelCount) {
            EventType(e, EventActityType::Complete, 0);
            // cd is in minutes: 30 keeps the completed event in place for 1800 seconds after its
            // end time.
            if (e.unEndEvent >= 1) moveOnAt = e.unEndEvent + int64_t(row->cd) * 60;
        } else if (runOver) {
            return;
        } else if (playerLevel < row->unLock) {
            EventType(e, EventActityType::UnLock, 0);
            return;
        } else if (levelCount != 0 && passLevel > levelCount) {
            return;
        } else {
            EventType(e, EventActityType::Open, 0);
            return;
        }
    } else {
        const int64_t start = e.unStartEvent;
        const int64_t end = start + int64_t(row->day) * kDay;
        if (passLevel == levelCount) {
            EventType(e, EventActityType::Complete, 0);
            if (e.unEndEvent >= 1) moveOnAt = e.unEndEvent + int64_t(row->cd) * 60;
        } else if (runOver) {
            // The state is already settled here; the call path is repeated so that moveOnAt is
            // worked out each second until the cool-down has passed.
            EventType(e, EventActityType::End, 0);
            moveOnAt = end + int64_t(row->cd) * 60;
        } else if (now < start || playerLevel < row->unLock) {
            EventType(e, EventActityType::UnLock, 0);
            return;
        } else if (now < end && passLevel < levelCount) {
            // The reminder is due one day before the end. With day 3 and a run just started,
            // 259200 - 86400 gives 172800 seconds; within the last day the value is not positive
            // and EventType plans nothing.
            EventType(e, EventActityType::Open, end - now - kDay);
            return;
        } else {
            EventType(e, EventActityType::End, 0);
            moveOnAt = end + int64_t(row->cd) * 60;
        }
    }
    // m_Nesting keeps the inner pass below from retiring further records, so the recursion is one
    // level deep.
    if (moveOnAt < 0 || now < moveOnAt || m_Nesting > 0) return;
    const std::string group = e.group;
    if (!IsNextEvent(e)) return;
    // The remaining records get their states before EventActivityNew goes out, so a listener that
    // asks for the group's shown event finds it already evaluated.
    ++m_Nesting;
    RefreshPerSecond();
    --m_Nesting;
    TypeEventSystem::Send(EventType::EventActivityNew{group});
}

// Called every second with the same state, so each effect is guarded by its own flag or by the
// comparison with e.unlock. Before "::" the language looks up only namespaces and types, so the
// EventType::... signals do not clash with this method's name.
void EventManager::EventType(EventData& e, EventActityType state, int64_t reminderDelay) {
    const int64_t now = QuvaneSDK::GetLocalTime();
    const EventConfigData* row = Row(e.id);
    if (state == EventActityType::Open) {
        if (e.unShow && e.oneShow) {
            // The first announcement starts the run's analytics and seeds the lives; later seconds
            // only repeat the signal, so lives spent before the popup opens are not handed back.
            if (e.newcount == 0) {
                if (GameEventStatistics* stats = GameEventStatistics::Instance()) stats->EventStart(e.group);
                e.isNew = true;
                ++e.newcount;
                if (CountsLives(e.group) && row) e.value = row->value;
            }
            TypeEventSystem::Send(EventType::NewEventOpen{});
        }
        // Only an unset start is stamped, otherwise the time window would slide forward every
        // second.
        if (e.unStartEvent <= 0) e.unStartEvent = now;
        if (e.qVopsItemActivation) {
            if (auto item = OpsItem(e.group)) item->StartActivation();
            e.qVopsItemActivation = false;
        }
        // push true means no reminder is planned. It is cleared when one is set and restored on
        // cancelling, so one run plans one reminder.
        if (reminderDelay > 0 && e.push) {
            e.push = false;
            PushManager::SetPush(e.group, static_cast<int>(reminderDelay), 0);
        }
    } else if (state == EventActityType::Complete || state == EventActityType::End) {
        // The end of a run is settled once: the remote item is closed when there is one, and the
        // analytics task gets its progress and end type whether or not it exists.
        if (e.qVopsItemClose) {
            if (auto item = OpsItem(e.group)) item->CloseActivation();
            e.qVopsItemClose = false;
            if (GameEventStatistics* stats = GameEventStatistics::Instance()) {
                stats->EventProcess(e.group, e.passLevel);
                stats->EventType(e.group, std::string(QVCName(state == EventActityType::Complete
                                                                  ? QVCString::endType_finished
                                                                  : QVCString::endType_expired)));
                stats->EventEnd(e.group);
            }
            Log::I("活动结束：", e.id, state == EventActityType::Complete ? " 完成" : " 过期");
        }
        if (!e.push) {
            e.push = true;
            PushManager::CancelPush(e.group);
        }
    }
    const int s = static_cast<int>(state);
    // The state is signalled only on a change. SaveCompleteEvent writes Complete and the end time
    // itself, so after it this block is skipped, while the settlement above still runs through
    // qVopsItemClose.
    if (s != e.unlock) {
        e.unlock = s;
        TypeEventSystem::Send(EventType::EventActivityType{e.id, true});
        if (state == EventActityType::Complete && e.unEndEvent <= 0) e.unEndEvent = now;
    }
}

// The last row of a group returns false and stays shown in its finished state. With three rows,
// the second is retired in favour of the third, and the third remains.
bool EventManager::IsNextEvent(EventData& e) {
    const std::vector<EventConfigData>* rows = GetGroupConfigs(e.group);
    if (!rows) return false;
    for (size_t i = 0; i < rows->size(); ++i) {
        if ((*rows)[i].id != e.id) continue;
        if (i + 1 >= rows->size()) return false;
        e.unShow = false;
        return true;
    }
    return false;
}

// The first shown, open and not yet announced record decides, in record order. If it belongs to
// GoldRush the search ends with nullptr and later records are not looked at.
EventData* EventManager::IsNewPopEvent() {
    for (EventData& e : data.eventDatas) {
        if (!e.unShow || !e.oneShow || e.unlock != static_cast<int>(EventActityType::Open)) continue;
        if (e.id == 0 || e.id == 1 || e.id == 5) continue;
        return e.group == "GoldRush" ? nullptr : &e;
    }
    return nullptr;
}

// Clears oneShow just for the record each group shows now, so later rows keep their announcement
// for their own turn. Locked records keep it too.
void EventManager::CliceNewEvent() {
    for (EventData& e : data.eventDatas) {
        if (!e.unShow || e.unlock == static_cast<int>(EventActityType::UnLock)) continue;
        if (GetShowEvent(e.group) == &e) e.oneShow = false;
    }
}

const std::vector<EventRewardsConfigData>* EventManager::GetEventReward(int id) const {
    auto it = rewardConfigs.find(id);
    return it == rewardConfigs.end() || it->second.empty() ? nullptr : &it->second;
}

const EventRewardsConfigData* EventManager::GetEventLevelReward(int id, int level) {
    for (const EventRewardsConfigData& row : EventRewardsConfig::Instance().dataArray)
        if (row.eventId == id && row.level == level) return &row;
    return nullptr;
}

// Walking from the back finds the highest level only if the table lists an event's rows in
// ascending order. With rows at 3, 6 and 9, level 7 gives 6 and level 2 gives 0.
int EventManager::EventUpLevel(int id, int level) const {
    const std::vector<EventRewardsConfigData>* rows = GetEventReward(id);
    if (!rows) return 0;
    for (auto it = rows->rbegin(); it != rows->rend(); ++it)
        if (it->level <= level) return it->level;
    return 0;
}

void EventManager::EventSetPassLevel(int id, int level, bool isWin) {
    for (EventData& e : data.eventDatas) {
        if (e.id != id) continue;
        if (isWin) {
            if (GameEventStatistics* stats = GameEventStatistics::Instance()) stats->EventComplete(e.group);
            e.win = true;
            e.passLevel = level;
            if (CountsLives(e.group)) e.value += 1;
            const EventRewardsConfigData* row = GetEventLevelReward(id, level);
            // Only a level with a reward box is a checkpoint. Its reward becomes 1, ready to
            // claim, unless it is already 2, claimed; record then remembers the level for a later
            // loss.
            if (row && !row->eventRewardBoxId.empty() && level >= 1) {
                e.GetLevelData(level);
                int& reward = e.eventLevel[static_cast<size_t>(level - 1)].reward;
                if (reward != 2) reward = 1;
                e.record = LevelManager::Instance().playingLevel;
            }
        } else {
            // With isBuy set, a loss leaves the progress alone. Otherwise a record of 4 sets
            // passLevel to 5, while 0 means no checkpoint was reached.
            if (e.isBuy) continue;
            // A lost bird or pyramid run falls back to its last box checkpoint, or to the start.
            if (e.group == "streakBird" || e.group == "pyramid")
                e.passLevel = e.record != 0 ? e.record + 1 : 0;
        }
    }
}

// Writes the state directly without a signal; the end time set here starts the cool-down that
// DetectionUnlock measures.
void EventManager::SaveCompleteEvent(int id, int passLevel) {
    const EventConfigData* row = EventConfig::GetData(id);
    if (!row || passLevel != row->levelCount) return;
    EventData* e = GetEvent(id);
    if (!e) return;
    e->unEndEvent = QuvaneSDK::GetLocalTime();
    e->unlock = static_cast<int>(EventActityType::Complete);
    Log::I("活动完成：", id);
}

void EventManager::GetReward(int id, int level) {
    EventData* e = GetEvent(id);
    if (!e || level < 1) return;
    e->GetLevelData(level);
    e->eventLevel[static_cast<size_t>(level - 1)].reward = 2;
}

// Both times are cleared so that EventType stamps a new start and the event gets its full duration
// again. Setting qVopsItemClose back to true is what makes DetectionUnlock treat the run as live.
void EventManager::Rechallenge(int id) {
    EventData* e = GetEvent(id);
    if (!e) return;
    e->eventLevel.clear();
    e->isBuy = false;
    e->passLevel = e->record = 0;
    e->unEndEvent = e->unStartEvent = 0;
    e->unlock = static_cast<int>(EventActityType::Open);
    e->qVopsItemActivation = e->qVopsItemClose = true;
    const EventConfigData* row = Row(id);
    if (e->group == "Boss") ClearBossCard();
    // EventType seeds lives only at the first announcement, so a repeated run has to refill them
    // here.
    if (CountsLives(e->group) && row) e->value = row->value;
    EventType(*e, EventActityType::Open, 0);
    if (GameEventStatistics* stats = GameEventStatistics::Instance()) stats->EventStart(e->group);
    TypeEventSystem::Send(EventType::EventActivityNew{e->group});
}

// Does nothing for a group without a shown event or with isOpen false. unStartEvent is kept, so
// the time already used still counts.
void EventManager::ResetEvent(const std::string& group) {
    EventData* e = GetShowEvent(group);
    if (!e || !e->isOpen) return;
    e->passLevel = 0;
    e->unlock = static_cast<int>(EventActityType::Open);
    e->eventLevel.clear();
    e->unEndEvent = 0;
    e->isBuy = false;
    e->record = 0;
    e->push = true;
    if (group == "Boss") {
        if (const EventConfigData* row = Row(e->id)) e->value = row->value;
        ClearBossCard();
    }
}

// Matches the BossCard order; any index other than 1 or 2, not just 0, gives GainBomb.
BallStyle EventManager::GetCardBallStyle(int index) {
    if (index == 1) return BallStyle::Boomerang;
    if (index == 2) return BallStyle::GainRocket;
    return BallStyle::GainBomb;
}

void EventManager::SetCardNum(BallStyle style) {
    if (style == BallStyle::GainBomb)
        ++BossCard[0];
    else if (style == BallStyle::Boomerang)
        ++BossCard[1];
    else if (style == BallStyle::GainRocket)
        ++BossCard[2];
}

// The comparison is strict: a theme with unLock 20 opens at player level 21, whereas a ladder
// event opens at its unLock level itself.
void EventManager::ChallengeUnLock() {
    const auto& rows = ChallengeConfig::Instance().dataArray;
    const int playerLevel = LevelManager::CurrentPlusPassLevel();
    for (size_t i = 0; i < m_ChallengeList.size(); ++i) {
        ChallengeThemeData& t = m_ChallengeList[i];
        t.unLock = false;
        if (i < rows.size() && rows[i].unLock < playerLevel) {
            t.unLock = true;
            isNewLevel = true;
        }
    }
}

// Theme and level count from 0, and out-of-range values are ignored. A level already complete
// returns early, so replaying it does not raise challengePassLevel.
void EventManager::ChallengePassLevel(int theme, int level) {
    if (theme < 0 || static_cast<size_t>(theme) >= m_ChallengeList.size()) return;
    auto& levels = m_ChallengeList[static_cast<size_t>(theme)].ListLevel;
    if (level < 0 || static_cast<size_t>(level) >= levels.size()) return;
    ChallengeLevelInfo& l = levels[static_cast<size_t>(level)];
    if (l.isComplete) return;
    l.isComplete = true;
    ++challengePassLevel;
}

// Arguments count from 0 but the keys from 1: theme 0 and level 2 look up "1_3". A pair without a
// row gives 1.0.
float EventManager::GetPassText(int theme, int level) const {
    auto it = challengeComplete.find(std::to_string(theme + 1) + "_" + std::to_string(level + 1));
    return it == challengeComplete.end() ? 1.0f : it->second.pass;
}
