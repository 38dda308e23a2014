#pragma once
// The circus survival race: the longest time (whole seconds) survived in one circus level
// against a room of players of the activity-room service (saved under "g8"). A round lasts as
// long as the event's item; its end is found by IsActivityOverOrNew.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/QVOPSItem.h"
#include "rankings/ActivityState.h"
#include "rankings/RankingEntries.h"

class ClownRankingDataMgr : public DataMgrBase<ClownRankingDataMgr> {
public:
    std::string _currentJoinRoom;
    std::string fakePlayerId;
    int fakePlayerCount = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    bool isFree = true;
    int coinCount = 0;
    int _isExpire = 2;  // 2 not taking part, 3 entered, 0 in a room, 1 round over
    int _goldCount = 0;
    int beforTime = 0;
    bool showRankingUp = false;
    MinerRankingInfoAndId mySeverClowninInfo;
    std::vector<MinerRankingInfoAndId> severClownRankingInfos;

    // Not saved.
    static inline std::optional<QVOPSItem> _qVOPSItem;
    ActivityState _activityState = ActivityState::normal;

    static void UpdateQVOPSItem();
    static const std::optional<QVOPSItem>& qVOPSItem() { return _qVOPSItem; }
    // "gp_circus" on the Android build this desktop game stands in for ("_test" in a debug build).
    static std::string ActivityKey();

    const std::string& currentJoinRoom() const { return _currentJoinRoom; }
    int isExpire() const { return _isExpire; }
    void SetIsExpire(int v) { _isExpire = v; }
    int goldCount() const { return _goldCount; }
    ActivityState activityState() const { return _activityState; }

    void ClearMyInfo();
    const MinerRankingInfoAndId& GetMySeverClowninInfo();
    // The standings, with the own entry added (and sorted in) when they lack it.
    const std::vector<MinerRankingInfoAndId>& SeverClownRankingInfos();
    // Seconds survived in the running level; only a longer time is kept.
    void UpdateTimeSpeed(int time);
    // The place the current best time takes in the standings; 0 without the own entry.
    int GetMyRankNum();
    void UpdateMyinfo(std::function<void()> callback);
    void JoinClownRanking(std::function<void(bool)> callback);
    void GetRankingInfo(std::function<void()> callBack);
    // The end check of the round against the event's item.
    void IsActivityOverOrNew();
    // Ends the participation of an ended round (state 2) and pays the place's prize once.
    std::vector<int> ClaimPrize();

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ClownRankingDataMgr, key, _currentJoinRoom, fakePlayerId,
                                                fakePlayerCount, startTime, endTime, isFree, coinCount,
                                                _isExpire, _goldCount, beforTime, showRankingUp,
                                                mySeverClowninInfo, severClownRankingInfos)
};
