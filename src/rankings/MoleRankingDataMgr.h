#pragma once
// The mole race: the best points of one mole level against a room of players of the
// activity-room service (saved under "h3"). A round lasts as long as the event's item.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/QVOPSItem.h"
#include "rankings/RankingEntries.h"

class MoleRankingDataMgr : public DataMgrBase<MoleRankingDataMgr> {
public:
    int enterTimes = 0;  // mole levels started; the first one plays the first level of the list
    int _isExpire = 2;   // 2 not taking part, 3 entered, 0 in a room, 1 the item is gone
    int preRanking = 100;
    bool freePlayTime = true;
    MinerRankingInfoAndId _myInfo;
    std::vector<MinerRankingInfoAndId> _allInfo;  // best first
    int _moleCount = 0;
    std::string currentJoinRoomID;

    // Not saved.
    static inline std::optional<QVOPSItem> _qVOPSItem;
    static inline bool qVOPSItemSuccess = false;
    int currentRanking = 1;
    int beforMoleNum = 0;

    static void UpdateQVOPSItem();
    static const std::optional<QVOPSItem>& qVOPSItem() { return _qVOPSItem; }
    // "gp_mole" on the Android build this desktop game stands in for ("_test" in a debug build).
    static std::string ActivityID();

    int isExpire() const { return _isExpire; }
    void SetIsExpire(int v) { _isExpire = v; }
    const MinerRankingInfoAndId& myInfo();
    const std::vector<MinerRankingInfoAndId>& allInfo() const { return _allInfo; }
    int moleCount() const { return _moleCount; }

    void NewMyData();
    void SaveMoleCount(int num);
    void UpdateMyToCloud();
    void UpLoadMoleData(std::function<void(bool)> callback);
    void GetRankingInfo(std::function<void()> callBack);
    // The event's item is gone while the network time is known: the round is over (state 1).
    bool CheckRoundEnd();
    // Ends the participation of an ended round (state 2) and pays the place's prize once.
    std::vector<int> ClaimPrize();

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(MoleRankingDataMgr, key, enterTimes, _isExpire, preRanking,
                                                freePlayTime, _myInfo, _allInfo, _moleCount,
                                                currentJoinRoomID)

protected:
    void OnEnter() override { beforMoleNum = _moleCount; }
};
