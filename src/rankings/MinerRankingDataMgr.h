#pragma once
// The gold race of the miner challenge: the best gold of one challenge level against a group of
// players of the backend service (saved under "g3"). While the player takes part the group is
// read every 300 s on the service tick; a better score is uploaded the next time the standings
// are sorted.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/QVOPSItem.h"
#include "rankings/RankingEntries.h"

class MinerRankingDataMgr : public DataMgrBase<MinerRankingDataMgr> {
public:
    static constexpr const char* ServerName = "UpdateMinerRankingDataMgr";

    int preRanking = 100;
    std::string minerGroupId;
    int64_t startTime = 0;
    int64_t endTime = 0;
    bool isFirstAotoBilling = true;
    int64_t freePlayTime = 0;
    int coinCount = 0;
    int maxCount = 0;
    int winCount = 0;
    int _isExpire = 2;  // 2 not taking part, 0 entered, 1 finished
    int _goldCount = 0;
    std::vector<MinerRankingInfoAndId> severMinerRankingInfos;  // best first
    bool isGuide = false;                                       // the event's intro card was shown
    bool isGameGuide = false;                                   // the gold-claw tutorial was started
    int _rankingIndex = -1;

    // Not saved.
    bool isMinerRequesting = false;
    bool isDirty = false;
    static inline std::optional<QVOPSItem> _qVOPSItem;
    static inline bool isLegal = false;

    static void UpdateQVOPSItem();
    static const std::optional<QVOPSItem>& qVOPSItem() { return _qVOPSItem; }
    // The race is over: its item is gone or ended (only while the operations data are valid).
    static bool IsFinished();
    // The next challenge level is free: a day has passed since the stored free-play time.
    bool isFreePlayGame() const;

    int isExpire() const { return _isExpire; }
    // Writing 2 from another code closes the race: best and wins banked, race data reset.
    void SetIsExpire(int value);
    int goldCount() const { return _goldCount; }
    void SetGoldCount(int v) {
        _goldCount = v;
        isDirty = true;
    }
    int rankingIndex();
    const std::vector<MinerRankingInfoAndId>& SeverMinerRankingInfos();
    // Re-sorts after a change, uploading the better own score first.
    void SetNoDirty();
    MinerRankingInfo GetMyData() const;
    void ReflushMinerService(bool isInstantlyUpdate);
    void UpdateMinerRankingsData(std::function<void(bool)> completeFunc);
    // Ends the participation of a finished race (state 2) and pays the place's prize once.
    std::vector<int> ClaimPrize();

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(MinerRankingDataMgr, key, preRanking, minerGroupId, startTime,
                                                endTime, isFirstAotoBilling, freePlayTime, coinCount,
                                                maxCount, winCount, _isExpire, _goldCount,
                                                severMinerRankingInfos, isGuide, isGameGuide, _rankingIndex)
};
