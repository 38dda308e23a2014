#pragma once
// Daily tasks and the win streak of main levels (saved under "f9"). Two task chains switched on
// by remote operations items: the main chain ("ps_mainTop", a ladder of tasks worked through one
// after the other) and the side chain ("ps_tesk", one counter with milestones). The settlement of
// a main level reports its counts per task kind, and the streak counters live here too.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/QVOPSItem.h"
#include "app/configs/DailyTaskConfig.h"

enum class QVCResGetFrom : int;

// Task kinds: the ball colours 0 to 6, then the level kinds.
enum class DailyTaskType : int {
    Orange = 0,
    Yellow = 1,
    Blue = 2,
    Red = 3,
    Green = 4,
    Purple = 5,
    White = 6,
    Star = 301,
    Shots = 302,
    FirstTry = 303,
    Victory = 304,
};

class DailyTaskDataMgr : public DataMgrBase<DailyTaskDataMgr> {
public:
    int winningCount = 0;  // main levels won in a row while the streak is open
    int winningLose = 0;   // the streak the last loss or quit ended
    int dailyTaskIndex = 0;
    int progress = 0;  // cumulative count of the main chain in this cycle
    int Lose = 0;      // main levels lost or quit since the last win
    int64_t EndTime = 0;
    int day = 0;
    int tempCount = 0;  // the part of progress the home widget has not animated yet
    bool isOneShow = false;
    bool isNewPlayer = false;
    bool isBreakGame = false;  // a main level was started and not yet settled or quit
    bool leftIsOneShow = false;
    int leftTempCount = 0;
    std::vector<int> leftReward;
    int leftId = 0;
    int leftProgress = 0;
    int LeftTaskIndex = 0;
    int64_t LeftEndTime = 0;
    int64_t LeftEventEndTime = 0;
    bool newdadian = true;

    static constexpr int winningOpenLevel = 51;

    // The current main task, after the main cycle check; none without network time, below pass
    // level 10, without a list or when the chain is finished.
    const DailyTaskConfigData* GetDayDailyTask();
    const std::vector<DailyTaskConfigData>* GetDayDailyTaskList() const;
    int GetDailyCount() const;
    int GetProgressDailyTask(int taskTime) const;
    // The current side task, after the side cycle check; none without its item or list.
    const DailyTaskConfigData* GetLeftOneDailyTask();
    const std::vector<DailyTaskConfigData>* GetLeftDailyTaskList() const;
    int GetLeftTaskMaxCount() const;

    // The counts the level being settled reports per task kind.
    void SetDailyTaskTarget(DailyTaskType type, int num) { DailyTaskTypeList[type] = num; }
    int GetTargetNum(DailyTaskType type) const;
    void ClearTargetCount() { DailyTaskTypeList.clear(); }

    // Pass level 52 or more on a main level.
    static bool WinningIsOpen();
    bool WinningOpen() const { return WinningIsOpen() && winningCount >= 1; }
    bool ContinueWinningOpen() const { return WinningOpen(); }
    // The mining race runs with a streak of its own.
    static bool ContinueKuangCheOpen();
    // The level-reward spin wheel's gate.
    static bool GameTurntableIsOpen();

    // Reports the chain's progress to its remote item (isLeft: the side chain).
    void DailyProcessOn(bool isLeft);
    // The analytics source of rewards paid for a task of that kind.
    QVCResGetFrom GetDailyQVCResFrom(int type) const;
    // Whether the continue and quit panels show the task as something a give-up forfeits.
    bool IsShowContinueDailyTask(int type) const;
    // Debug: completes the current main task.
    void FastTask();
    const std::optional<QVOPSItem>& GetMainTask() const { return mainQVOPSItem; }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DailyTaskDataMgr, key, winningCount, winningLose,
                                                dailyTaskIndex, progress, Lose, EndTime, day, tempCount,
                                                isOneShow, isNewPlayer, isBreakGame, leftIsOneShow,
                                                leftTempCount, leftReward, leftId, leftProgress,
                                                LeftTaskIndex, LeftEndTime, LeftEventEndTime, newdadian)

protected:
    void Initialize() override;
    void OnEnter() override { InitConfig(); }

private:
    void InitConfig();
    const std::vector<DailyTaskConfigData>* List(int taskTime) const;

    std::map<DailyTaskType, int> DailyTaskTypeList;
    std::map<int, std::vector<DailyTaskConfigData>> eventConfigs;  // rows by task time
    std::optional<QVOPSItem> mainQVOPSItem;
    std::optional<QVOPSItem> LeftQVOPSItem;
};
