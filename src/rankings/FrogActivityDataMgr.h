#pragma once
// The frog derby: three stages, each a race in a small room of players to the stage target of
// won main levels (5, 10, 15); the first frog there ends the race (saved under "h5"). A won race
// pays the stage prize and opens the next stage; a lost one is raced again in the same stage. In
// a room of two or more one other entry is played by a simulated rival whose score grows with
// time.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/QVOPSItem.h"
#include "rankings/RankingEntries.h"
#include "rankings/RoomRace.h"

enum class FrogPlayerStatus : int { Nonactivated = 0, Activated = 1, Pause = 2, In = 3, Win = 4, Lose = 5 };

class FrogActivityDataMgr : public DataMgrBase<FrogActivityDataMgr> {
public:
    static constexpr int CInt_MaxStage = 3;
    static constexpr const char* OpsNodeName = "ps_frog";

    std::string _roomID;
    int _myScore = 0;
    int64_t _reachTime = 0;
    int _myRank = -1;
    std::vector<SeaMissionRankingInfoAndId> _severRankingInfos;
    std::string AIPlayerId;
    int AIScore = 0;
    int64_t AIStartTIme = -1;
    bool isDoingCheckEnd = false;
    int _currentStage = 1;
    int _playerStatus = static_cast<int>(FrogPlayerStatus::Nonactivated);
    bool isFirstAotoBilling = true;
    bool isFirstStartPop = true;
    bool hasClaimInfiniteLife = false;

    // Not saved.
    int addCount = 0;  // score points just added
    std::map<std::string, int> _playerUISteps;
    bool isRequestingJoinActivity = false;
    bool isRequestingFetchActivity = false;
    static inline std::optional<QVOPSItem> qVOPSItem;
    static inline bool isLegal = false;
    static inline bool NetSuccess = false;

    static void UpdateQVOPSItem();
    static bool IsOpen();
    static bool IsNewPeriod();
    static bool IsNewStart();
    static bool IsActivityFinished();
    static bool IsShowHomeIcon();
    static bool IsShowRedPoint();
    // Enters a new period: Activated, the item marked as joined.
    static void ActivateActivity();

    const std::string& RoomID() const { return _roomID; }
    int MyScore() const { return _myScore; }
    // Stamps the time of a changed score, clamped to 0..the stage target.
    void SetMyScore(int v);
    int MyRank() const { return _myRank; }
    int CurrentStage() const { return _currentStage; }
    FrogPlayerStatus PlayerStatus() const { return static_cast<FrogPlayerStatus>(_playerStatus); }
    void SetPlayerStatus(FrogPlayerStatus s) { _playerStatus = static_cast<int>(s); }
    const std::vector<SeaMissionRankingInfoAndId>& SeverRankingInfos() const { return _severRankingInfos; }

    std::string ActivityId() const;
    int GetStageLevelNum(int stage = -1) const;
    std::string GetRomeNum(int stage = -1) const;
    bool IsNextNewGame() const;
    bool IsGameOver() const;
    bool IsPassAllLevel() const;
    bool IsFirstPlayer(const std::string& playerId) const;
    std::string GetLeadPlayerID(bool& isGameOver) const;
    SeaMissionRankingInfoAndId GetMyNewestInfo() const;
    std::vector<SeaMissionRankingInfoAndId> GetRankDataList() const { return _severRankingInfos; }
    int GetPlayerUIStep(const std::string& playerId) const;
    void SyncUIStep_ForAnimation();
    std::vector<int> GetWinerReward() const;
    // A settled main level: a win while racing in an open period scores and is uploaded.
    void UpdateLevel(bool isWin);
    // Joins or updates the race room with the own entry; one join at a time, later ones wait.
    void SaveData(std::function<void(bool)> callback);
    // Reads the race room (one read at a time), ranks it and checks for the race's end.
    void GetData(std::function<void(bool)> callback, bool ForceEnd);
    // Closes a decided race: the prize of a win (once), then the next race or the period's end.
    void FinishRace();
    void FinishActivity();
    void AbnormalFinishActivity() { FinishActivity(); }
    void ResetRaceData();
    void ResetActivityData();
    void Test_SetMyScore(int value);
    void StartRace() {}
    int GetFakeData() const;
    int GetFakeEndTime() const;
    void SortingRanking();
    void CheckIfEnd(bool forceEnd);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(FrogActivityDataMgr, key, _roomID, _myScore, _reachTime,
                                                _myRank, _severRankingInfos, AIPlayerId, AIScore, AIStartTIme,
                                                isDoingCheckEnd, _currentStage, _playerStatus,
                                                isFirstAotoBilling, isFirstStartPop, hasClaimInfiniteLife)

protected:
    void OnEnter() override;

private:
    void SendJoin();
    void SendFetch(bool ForceEnd);
    std::vector<std::function<void()>> m_WaitingJoins;
    std::vector<std::function<void()>> m_WaitingFetches;
    std::function<void(bool)> mJoinCallBack;
    std::function<void(bool)> mFetchCallBack;
};
