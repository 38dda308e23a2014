#pragma once
// The sailing race: a room of players racing to win 15 main levels (saved under "g5").
// TODO(SeaMissionDataMgr): joining the race room, its standings and the simulated rival come with
// the sailing-race views; a new player's race stays at isExpire 2 (not joined).
#include <cstdint>
#include <string>
#include <vector>

#include "app/DataMgrBase.h"

class SeaMissionDataMgr : public DataMgrBase<SeaMissionDataMgr> {
public:
    static constexpr int kMaxLevel = 15;

    int _levelCount = 0;
    std::string groupId;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int64_t startCurTime = -1;
    std::string AIPlayerId;
    int AICount = 0;
    int64_t completeTime = 0;
    bool isSuccessUpload = false;
    bool isFirstAotoBilling = true;
    int _isExpire = 2;                                    // 0 joined and running, 1 finished, 2 not joined
    nlohmann::json infoAndIds = nlohmann::json::array();  // kept as saved until the views exist
    std::vector<int> animationLevelCounts;

    // Not saved.
    bool isAddCount = false;
    int _rankingIndex = -1;

    int isExpire() const { return _isExpire; }
    int levelCount() const { return _levelCount; }
    // Caps at 15; a change marks whether it rose and drops the cached place.
    void SetLevelCount(int v);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SeaMissionDataMgr, key, _levelCount, groupId, startTime,
                                                endTime, startCurTime, AIPlayerId, AICount, completeTime,
                                                isSuccessUpload, isFirstAotoBilling, _isExpire, infoAndIds,
                                                animationLevelCounts)
};
