#pragma once
// The 100-player race: eight main levels to win in a row against a simulated field of 99, offered
// by the remote item "ps_100Race" (saved under "g9"). At the start the race draws how many players
// finish and how many drop out at each stage; the map shows 13 of the rivals as heads that drop
// out stage by stage. A lost level ends the race with a half-hour cool-down on the item.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/QVOPSItem.h"

class HundredBattlesDataMgr : public DataMgrBase<HundredBattlesDataMgr> {
public:
    static constexpr int playerNum = 100;
    static constexpr int kStages = 8;
    static constexpr int kShownRivals = 13;
    static constexpr int kLostCoolDown = 1800;

    bool isSettlemented = true;
    int jionCount = 0;
    bool firestOpen = true;
    std::vector<int> _otherPlayerIconList;
    int _levelCount = 0;
    int _playerCount = 100;
    int _playerBeforCount = 100;
    int _winPlayerNum = 100;
    int _levelstate = 0;
    int64_t lastWinTime = 0;
    bool _needShowUI = false;
    bool newData = false;
    bool _join = false;
    std::array<int, 14> isLives{};
    std::array<int, 8> failCounts{};
    std::array<int, 8> levelreducePlayerNum{};
    bool started = false;

    // Not saved.
    std::optional<QVOPSItem> qVOPSItem;
    bool firest = true;
    bool newGameFirstEnter = false;
    bool isSuccessQVOPSItem = false;

    const std::vector<int>& otherPlayerIconList() const { return _otherPlayerIconList; }
    int levelCount() const { return _levelCount; }
    int playerCount() const { return _playerCount; }
    int playerBeforCount() const { return _playerBeforCount; }
    int winPlayerNum() const { return _winPlayerNum; }
    int levelstate() const { return _levelstate; }
    bool needShowUI() const { return _needShowUI; }
    bool join() const { return _join; }
    void SetJoin(bool v) { _join = v; }
    // The race item is live: it exists, the player was shown its start and it has not ended.
    bool ItemLive() const;

    void UpdateQVOPSItem();
    // Starts a race: draws the field (n rivals shown on the map, always 13) and joins the player.
    void NewInitData(int n);
    // Applies the result of a main level to the joined race.
    void InningOver(bool isWin);
    // The forfeit block of the continue and quit panels: the stage text ("3/8") and whether the
    // race would be lost.
    bool GameNeedData(std::string& stageText);
    void showUISuccess();

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(HundredBattlesDataMgr, key, isSettlemented, jionCount,
                                                firestOpen, _otherPlayerIconList, _levelCount, _playerCount,
                                                _playerBeforCount, _winPlayerNum, _levelstate, lastWinTime,
                                                _needShowUI, newData, _join, isLives, failCounts,
                                                levelreducePlayerNum, started)

protected:
    void OnEnter() override;

private:
    void RefreshItem();
    void NormalSplit(int c);
    void WeekSplit(int c);
    void DrawMapDropOuts();
};
