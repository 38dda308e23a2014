#include "events/EventManager.h"

#include "app/GameEventStatistics.h"
#include "app/QuvaneSDK.h"
#include "app/configs/EventConfig.h"
#include "app/configs/EventRewardsConfig.h"
#include "core/Log.h"
#include "level/LevelManager.h"

EventData* EventManager::GetEvent(int id) {
    for (EventData& e : data.eventDatas)
        if (e.id == id) return &e;
    return nullptr;
}

const EventRewardsConfigData* EventManager::GetEventLevelReward(int id, int level) {
    for (const EventRewardsConfigData& row : EventRewardsConfig::Instance().dataArray)
        if (row.eventId == id && row.level == level) return &row;
    return nullptr;
}

void EventManager::EventSetPassLevel(int id, int level, bool isWin) {
    for (EventData& e : data.eventDatas) {
        if (e.id != id) continue;
        if (isWin) {
            if (GameEventStatistics* stats = GameEventStatistics::Instance()) stats->EventComplete(e.group);
            e.win = true;
            e.passLevel = level;
            if (e.group == "Boss" || e.group == "temple" || e.group == "snow") e.value += 1;
            const EventRewardsConfigData* row = GetEventLevelReward(id, level);
            if (row && !row->eventRewardBoxId.empty() && level >= 1) {
                e.GetLevelData(level);
                int& reward = e.eventLevel[static_cast<size_t>(level - 1)].reward;
                if (reward != 2) reward = 1;
                e.record = LevelManager::Instance().playingLevel;
            }
        } else {
            if (e.isBuy) continue;
            // A lost bird or pyramid run falls back to its last box checkpoint, or to the start.
            if (e.group == "streakBird" || e.group == "pyramid")
                e.passLevel = e.record != 0 ? e.record + 1 : 0;
        }
    }
}

void EventManager::SaveCompleteEvent(int id, int passLevel) {
    const EventConfigData* row = EventConfig::GetData(id);
    if (!row || passLevel != row->levelCount) return;
    EventData* e = GetEvent(id);
    if (!e) return;
    e->unEndEvent = QuvaneSDK::GetLocalTime();
    e->unlock = 2;
    Log::I("活动完成：", id);
}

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
