#pragma once
// The level-ladder events of the home screen (saved under "f6"): one record per configured event,
// the once-per-second schedule that moves each record through its states (locked, open,
// completed, ended) and each group on to its next row, the level results and checkpoint rewards
// of a run, the paid re-challenge, the boss cards a Boss event carries into its levels and the
// challenge themes.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/EventDatas.h"
#include "app/configs/ChallengeCompleteConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/EventRewardsConfig.h"
#include "core/BallVo.h"

// States of an event record; 4 (the clock gives no time yet) lies outside the enum.
enum class EventActityType { UnLock = 0, Open = 1, Complete = 2, End = 3 };
inline constexpr int kEventNoTime = 4;

class EventManager : public DataMgrBase<EventManager> {
public:
    // Rows of EventConfig by group, in the order the groups first appear in the table; each list
    // sorted by unLock.
    std::vector<std::pair<std::string, std::vector<EventConfigData>>> eventConfigs;
    std::unordered_map<int, std::vector<EventRewardsConfigData>> rewardConfigs;
    std::unordered_map<std::string, ChallengeCompleteConfigData> challengeComplete;
    EventDatas data;
    std::vector<ChallengeThemeData> m_ChallengeList;
    int challengeMaxLevel = 0;  // not saved
    int challengePassLevel = 0;
    bool isNewLevel = false;
    // Boss cards by index: 0 GainBomb, 1 Boomerang, 2 GainRocket.
    std::array<int, 3> BossCard = {0, 0, 0};

    void InitConfig();
    void RewardConfig();
    void SyncEventData();
    void Init() {}
    void SyncData() {}

    // The first record with that id, or none.
    EventData* GetEvent(int id);
    // The record the group shows now, or none.
    EventData* GetShowEvent(const std::string& group);
    // The group's rows (sorted by unLock), or none.
    const std::vector<EventConfigData>* GetGroupConfigs(const std::string& group) const;

    // Decides the state of every scheduled record; run by the app's service tick each second.
    void RefreshPerSecond();
    void DetectionUnlock(EventData& e);
    // The transition of a record into a state, with the effects that belong to it.
    void EventType(EventData& e, EventActityType state, int64_t reminderDelay);
    // Retires the record when its group has a later row.
    bool IsNextEvent(EventData& e);
    // The record the new-event popup announces, or none.
    EventData* IsNewPopEvent();
    void CliceNewEvent();

    // The event's reward rows in table order; none when it has no rows.
    const std::vector<EventRewardsConfigData>* GetEventReward(int id) const;
    // The reward row standing exactly at that level of an event, or none.
    static const EventRewardsConfigData* GetEventLevelReward(int id, int level);
    // The checkpoint reached: the highest reward-row level not above `level`; 0 when none.
    int EventUpLevel(int id, int level) const;
    // Records the result of a level (number from 1) of an event.
    void EventSetPassLevel(int id, int level, bool isWin);
    // Marks the event complete when its progress reaches the configured level count.
    void SaveCompleteEvent(int id, int passLevel);
    // Marks the reward of a level (number from 1) as claimed.
    void GetReward(int id, int level);
    // Restarts an event's run (the caller has taken the price).
    void Rechallenge(int id);
    // Restarts the group's shown event without touching its window.
    void ResetEvent(const std::string& group);

    static BallStyle GetCardBallStyle(int index);
    const std::array<int, 3>& GetBossCards() const { return BossCard; }
    void SetCardNum(BallStyle style);
    void ClearBossCard() { BossCard = {0, 0, 0}; }

    void ChallengeUnLock();
    void ChallengePassLevel(int theme, int level);
    float GetPassText(int theme, int level) const;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(EventManager, key, data, m_ChallengeList, challengePassLevel,
                                                isNewLevel, BossCard)

protected:
    void Initialize() override;
    void OnEnter() override;

private:
    const EventConfigData* Row(int id) const;
    int m_Nesting = 0;
};
