#pragma once
// The star race: stars collected by won main levels with a growing multiplier that a loss resets
// (saved under "h0"), raced in a room of the activity-room service; in the last six hours one
// rival of the room is pushed forward on the device.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/QVOPSItem.h"
#include "rankings/RankingEntries.h"
#include "services/LumatraSdkTool.h"

class StarRankingDataMgr : public DataMgrBase<StarRankingDataMgr> {
public:
    static constexpr const char* ServerName = "UpdateStarRankingsData";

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
    std::vector<StarRankingInfoAndId> _severRankingInfos;
    bool isGuide = false;
    int _rankingIndex = -1;

    // Not saved.
    int addCount = 0;  // stars added by the last won level
    std::vector<int> multipleList = {1, 2, 3, 5, 10};
    int failBeforMultipleIndex = 0;
    bool win = false;
    bool isDirty = false;
    bool isRequesting = false;
    static inline std::optional<QVOPSItem> _qVOPSItem;
    static inline bool isLegal = false;

    // "all_star", with "_test" in a debug build.
    static std::string ActivityId();
    static void UpdateQVOPSItem();
    static const std::optional<QVOPSItem>& qVOPSItem() { return _qVOPSItem; }
    static bool IsFinished();

    int isExpire() const { return _isExpire; }
    // Writing 2 from another code resets the race (room, standings, stars, multiplier, rival).
    void SetIsExpire(int value);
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

    const std::vector<StarRankingInfoAndId>& severRankingInfos();
    int rankingIndex();
    // Re-sorts after a change, uploading the better own count first.
    void SetNoDirty();
    StarRankingInfo GetMyData() const;
    void ReflushService(bool isInstantlyUpdate);
    void UpdateRankingsData(std::function<void(bool)> completeFunc);
    // Merges a room answer (member key -> entry text); false (nothing changed) when an entry is
    // no JSON object.
    bool Merge(const LumatraSdkTool::RoomMap& room);
    // Closes a finished race (state 2) and pays the place's prize once.
    std::vector<int> ClaimPrize();

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(StarRankingDataMgr, key, isSettlemented, groupId, startTime,
                                                endTime, useOldActivityId, completeCount, _multipleIndex,
                                                showMultipleIndex, isFirstAotoBilling, AIPlayerId, AIMaxCount,
                                                AICount, _isExpire, _count, _severRankingInfos, isGuide,
                                                _rankingIndex)

protected:
    void OnEnter() override;
};
