#pragma once
// The star race: stars collected by won main levels with a growing multiplier that a loss resets
// (saved under "h0").
// TODO(StarRankingDataMgr): joining a race room, the standings and the simulated rival come with
// the star-race views; a new player's race stays at isExpire 2 (not joined).
#include <cstdint>
#include <string>
#include <vector>

#include "app/DataMgrBase.h"

class StarRankingDataMgr : public DataMgrBase<StarRankingDataMgr> {
public:
    bool isSettlemented = true;  // the last started level has been settled
    std::string groupId;
    int64_t startTime = 0;
    int64_t endTime = 0;
    bool useOldActivityId = true;
    int completeCount = 0;
    int _multipleIndex = 0;
    int showMultipleIndex = -1;
    bool isFirstAotoBilling = true;
    std::string AIPlayerId;
    int AIMaxCount = 0;
    int AICount = 0;
    int _isExpire = 2;  // 0 joined and running, 1 finished, 2 not joined
    int _count = 0;
    nlohmann::json _severRankingInfos = nlohmann::json::array();  // kept as saved until the views exist
    bool isGuide = false;
    int _rankingIndex = -1;

    // Not saved.
    int addCount = 0;  // stars added by the last won level
    std::vector<int> multipleList = {1, 2, 3, 5, 10};
    int failBeforMultipleIndex = 0;
    bool win = false;
    bool isDirty = false;

    int isExpire() const { return _isExpire; }
    int count() const { return _count; }
    void SetCount(int v) {
        _count = v;
        isDirty = true;
    }
    int multipleIndex() const { return _multipleIndex; }
    void SetMultipleIndex(int v);
    int getAddNum() const;
    // A settled main level: a failure while the race runs loses the multiplier step.
    void GameFail(bool fail);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(StarRankingDataMgr, key, isSettlemented, groupId, startTime,
                                                endTime, useOldActivityId, completeCount, _multipleIndex,
                                                showMultipleIndex, isFirstAotoBilling, AIPlayerId, AIMaxCount,
                                                AICount, _isExpire, _count, _severRankingInfos, isGuide,
                                                _rankingIndex)

protected:
    void OnEnter() override;
};
