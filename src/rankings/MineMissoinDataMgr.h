#pragma once
// The mining race: a win streak per stage against a room of players (saved under "g7"). The
// first member of the room whose streak reaches the stage target (3, 5, 7) wins the stage; a won
// stage opens the next one, a lost one is played again. A period is timed by the item
// "ps_mineCart".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/QVOPSItem.h"
#include "rankings/ActivityState.h"
#include "rankings/RankingEntries.h"

class MineMissoinDataMgr : public DataMgrBase<MineMissoinDataMgr> {
public:
    int64_t inRoomupdateTime = 0;
    bool isSettlemented = true;
    int _currentStage = 1;
    int _successiveVictoryCount = 0;
    std::string _currentJoinRoom;
    int _isExpire = 2;  // 0 in a room, 2 no run, 3 start offered, 4 stage decided
    int64_t startTime = 0;
    int64_t endTime = 0;
    bool isWinLevel = false;
    bool _upLoadMissoinRankingSuccess = true;
    SeaMissionRankingInfoAndId _mySeverMineMissoinInfos;
    std::vector<SeaMissionRankingInfoAndId> _severMineMissoinInfos;

    // Not saved.
    float _updateRankTime = 0;
    int overStage = 1;
    bool _showAudio = true;
    ActivityState _activityState = ActivityState::normal;
    static inline std::optional<QVOPSItem> _qVOPSItem;

    // Refreshes the held item when it is missing or ended, then runs the period watch.
    static void UpdateQVOPSItem();
    static const std::optional<QVOPSItem>& qVOPSItem() { return _qVOPSItem; }

    int isExpire() const { return _isExpire; }
    // Stores the code and announces the change.
    void SetIsExpire(int v);
    int currentStage() const { return _currentStage; }
    int successiveVictoryCount() const { return _successiveVictoryCount; }
    const std::string& currentJoinRoom() const { return _currentJoinRoom; }
    bool upLoadMissoinRankingSuccess() const { return _upLoadMissoinRankingSuccess; }
    float updateRankTime() const { return _updateRankTime; }
    ActivityState activityState() const { return _activityState; }
    const std::vector<SeaMissionRankingInfoAndId>& severMineMissoinInfos() const {
        return _severMineMissoinInfos;
    }
    SeaMissionRankingInfoAndId& mySeverMineMissoinInfos();

    int GetStageLevelNum(int stage = -1) const;
    int GetStagePlayerNum(int stage = -1) const;
    std::string GetRomeNum() const;
    std::string ActivityID() const;
    void ClearLoaclMyInfo();

    void IsActivityOverOrNew();
    // A main level's result: a win adds to the streak, a loss sets it back to 0; uploaded.
    void UpdateLevel(bool iswin);
    void JoinMineMissoinRanking(std::function<void(bool)> callback);
    void GetRankIngInfo(std::function<void(const std::vector<SeaMissionRankingInfoAndId>&)> callback);
    void UpdateRanking(std::function<void()> action);
    std::string GetLeadPlayerID(bool& isWin) const;
    int GetMyRankNum();
    std::vector<SeaMissionRankingInfoAndId> GetSortRankingList();
    std::vector<SeaMissionRankingInfoAndId> NoMyRankList();
    void Settlement(bool win);
    std::vector<int> GetWinerReward(bool settled) const;
    void SetFakeWin();
    bool IsOpenActivityAndJoin(std::string& schedule, int& stage) const;
    // The decided room's close: the stage is settled (won when the player leads) and a won
    // stage's prize paid, once; the prize, empty when none.
    std::vector<int> ClaimStage();
    // The close of a run whose period ended (be_settled): state 2, stage 1, no room.
    void CloseEndedRun();

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(MineMissoinDataMgr, key, inRoomupdateTime, isSettlemented,
                                                _currentStage, _successiveVictoryCount, _currentJoinRoom,
                                                _isExpire, startTime, endTime, isWinLevel,
                                                _upLoadMissoinRankingSuccess, _mySeverMineMissoinInfos,
                                                _severMineMissoinInfos)

protected:
    void OnEnter() override;
};
