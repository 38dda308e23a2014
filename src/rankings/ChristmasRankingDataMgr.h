#pragma once
// The Christmas race: the best gold of one Christmas level against a room of players of the
// activity-room service (saved under "h4"). A round runs from the join until the end of the next
// UTC day; in its last 36 hours the weakest rival is given a fixed simulated score.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/QVOPSItem.h"
#include "rankings/RankingEntries.h"

class ChristmasRankingDataMgr : public DataMgrBase<ChristmasRankingDataMgr> {
public:
    int enterTimes = 0;
    bool isGuide = false;      // the event's intro card was shown
    bool isGameGuide = false;  // the gold-claw tutorial was started
    int _isExpire = 2;         // 2 not taking part, 3 entered, 0 in a room, 1 round over
    std::string fakePlayerId;
    int fakePlayerCount = 0;
    int preRanking = 100;
    bool freePlayTime = true;
    MinerRankingInfoAndId _myInfo;
    std::vector<MinerRankingInfoAndId> _allInfo;  // best first
    int _moleCount = 0;
    std::string currentJoinRoomID;
    int64_t _roundEndTime = 0;

    // Not saved.
    static inline std::optional<QVOPSItem> _qVOPSItem;
    static inline bool qVOPSItemSuccess = false;
    int currentRanking = 1;
    int beforMoleNum = 0;

    static void UpdateQVOPSItem();
    static const std::optional<QVOPSItem>& qVOPSItem() { return _qVOPSItem; }
    static std::string ActivityID();

    int isExpire() const { return _isExpire; }
    void SetIsExpire(int v) { _isExpire = v; }
    const MinerRankingInfoAndId& myInfo();
    const std::vector<MinerRankingInfoAndId>& allInfo() const { return _allInfo; }
    int moleCount() const { return _moleCount; }
    int64_t roundEndTime() const { return _roundEndTime; }

    // A fresh round's own data: score 0, no room, a free play, no simulated rival.
    void NewMyData();
    // A level's running score; only a better one is kept.
    void SaveMoleCount(int num);
    // Uploads the score when it changed since load, while the event item is known.
    void UpdateMyToCloud();
    // Joins the room (a new round when not in one) or updates the entry in the joined room.
    void UpLoadMoleData(std::function<void(bool)> callback);
    void JoinRoomSuccessSetEndTime();
    // Reads the room and merges it with the own entry; the callback and the change event follow
    // every answer.
    void GetRankingInfo(std::function<void()> callBack);
    int64_t DownTime() const;
    std::string DownTimeString() const;
    // A joined round whose end has passed is over (state 1) once the network time is known.
    bool CheckRoundEnd();
    // Ends the participation of an ended round (state 2) and pays the place's prize once; the
    // prize granted, empty when none.
    std::vector<int> ClaimPrize();

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ChristmasRankingDataMgr, key, enterTimes, isGuide,
                                                isGameGuide, _isExpire, fakePlayerId, fakePlayerCount,
                                                preRanking, freePlayTime, _myInfo, _allInfo, _moleCount,
                                                currentJoinRoomID, _roundEndTime)

protected:
    void OnEnter() override { beforMoleNum = _moleCount; }
};
