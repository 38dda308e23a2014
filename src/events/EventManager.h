#pragma once
// The level-ladder events of the home screen: one saved record per configured event, their level
// results, the ladder's completion and the boss cards a Boss event carries into its levels
// (saved under "f6").
// TODO(EventManager): the scheduler is missing (InitConfig creating the records from EventConfig,
// RefreshPerSecond with its state transitions, the home row's popups, rewards, re-challenge and
// the challenge themes); until it exists the records come only from saved data.
#include <array>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/EventDatas.h"
#include "core/BallVo.h"

class EventRewardsConfigData;

class EventManager : public DataMgrBase<EventManager> {
public:
    EventDatas data;
    std::vector<ChallengeThemeData> m_ChallengeList;
    int challengePassLevel = 0;
    bool isNewLevel = false;
    // Boss cards by index: 0 GainBomb, 1 Boomerang, 2 GainRocket.
    std::array<int, 3> BossCard = {0, 0, 0};

    // The first record with that id, or none.
    EventData* GetEvent(int id);
    // Records the result of a level (number from 1) of an event.
    void EventSetPassLevel(int id, int level, bool isWin);
    // Marks the event complete when its progress reaches the configured level count.
    void SaveCompleteEvent(int id, int passLevel);
    // The reward row standing exactly at that level of an event, or none.
    static const EventRewardsConfigData* GetEventLevelReward(int id, int level);

    static BallStyle GetCardBallStyle(int index);
    const std::array<int, 3>& GetBossCards() const { return BossCard; }
    void SetCardNum(BallStyle style);
    void ClearBossCard() { BossCard = {0, 0, 0}; }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(EventManager, key, data, m_ChallengeList, challengePassLevel,
                                                isNewLevel, BossCard)
};
