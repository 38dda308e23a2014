#pragma once
// The sailing race: a room of players racing to win 15 main levels (saved under "g5"); the first
// ones to get there, by the time they did, take the places. In a room of three or more one
// rival is moved forward on the device over three hours.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/QVOPSItem.h"
#include "rankings/RankingEntries.h"
#include "services/LumatraSdkTool.h"

class SeaMissionDataMgr : public DataMgrBase<SeaMissionDataMgr> {
public:
    static constexpr int kMaxLevel = 15;
    static constexpr const char* ServerName = "UpdateSeaMissionRankingsData";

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
    int _isExpire = 2;  // 0 racing, 1 over and waiting to be settled, 2 not taking part
    std::vector<SeaMissionRankingInfoAndId> infoAndIds;  // arrival order, the own entry first
    std::vector<int> animationLevelCounts;

    // Not saved.
    bool isAddCount = false;
    bool isRequesting = false;
    int _rankingIndex = -1;
    static inline std::optional<QVOPSItem> _qVOPSItem;
    static inline bool isLegal = false;

    // "all_sail_race", with "_test" in a debug build.
    static std::string ActivityId();
    static void UpdateQVOPSItem();
    static const std::optional<QVOPSItem>& qVOPSItem() { return _qVOPSItem; }
    bool IsFinished() const;

    int isExpire() const { return _isExpire; }
    // Writing 2 from another code resets the race and marks the item's period as not joined.
    void SetIsExpire(int value);
    int levelCount() const { return _levelCount; }
    // Caps at 15; a change marks whether it rose, drops the cached place and moves the own entry.
    void SetLevelCount(int v);
    int64_t CompleteTime() const { return completeTime; }
    void SetCompleteTime(int64_t v);

    void ReflushService(bool isInstantlyUpdate);
    void UpdateRankingsData(std::function<void(bool)> completeFunc);
    // Merges a room answer; false (the rest of the answer dropped) at an entry that is no JSON.
    bool Merge(const LumatraSdkTool::RoomMap& room);
    SeaMissionRankingInfo GetMyData() const;
    // Entries ahead of the player.
    int rankingIndex();
    static bool Sort(const SeaMissionRankingInfoAndId& a, const SeaMissionRankingInfoAndId& b);
    // Settles a race that is over (state 2): places 1 to 3 with 15 levels win gift row 10100 +
    // place, once.
    std::vector<int> ClaimPrize();

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SeaMissionDataMgr, key, _levelCount, groupId, startTime,
                                                endTime, startCurTime, AIPlayerId, AICount, completeTime,
                                                isSuccessUpload, isFirstAotoBilling, _isExpire, infoAndIds,
                                                animationLevelCounts)
};
