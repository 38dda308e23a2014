/*
 * Runs two task chains side by side, a main one fed by the "ps_mainTop" item and a left one fed by
 * "ps_tesk". InitConfig groups the task table by taskTime, and the list methods look the groups up
 * by day or leftId, so it has to run before them. GetDayDailyTask and GetLeftOneDailyTask do more
 * than read: they fetch the item, and one without extra parameters starts a new cycle, which
 * resets the chain's progress. The other methods rely on the indexes and ids those two leave
 * behind.
 */
#include "progression/DailyTaskDataMgr.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "app/GameEventStatistics.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "core/Log.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/ResultElement.h"
#include "rankings/MineMissoinDataMgr.h"
#include "shop/PushManager.h"

namespace {
// Reads the leading digits, so "12ab" gives 12. Text that starts with no number, or one too large
// for an int, gives 0.
int ToInt(const std::string& s) {
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() ? v : 0;
}
// Closes the analytics task of a cycle that ended.
void CloseCycle(int id) {
    GameEventStatistics* stats = GameEventStatistics::Instance();
    if (!stats) return;
    stats->EventType(std::to_string(id), "endType_expired");
    stats->EventEnd(std::to_string(id));
}
}  // namespace

void DailyTaskDataMgr::Initialize() {
    if (LevelManager::CurrentPlusPassLevel() <= 19) {
        QuvaneSDK::Event("onOpsShow", "dailyTask_collectBallsStarter+opsEvent+ps_mainTop");
        Log::I("每日任务新手链展示：ps_mainTop");
    }
}

void DailyTaskDataMgr::InitConfig() {
    // Cleared first so that a second call does not double the rows. Pointers handed out by the
    // list methods point into this map and do not survive another call.
    eventConfigs.clear();
    for (const DailyTaskConfigData& row : DailyTaskConfig::Instance().dataArray)
        eventConfigs[row.taskTime].push_back(row);
}

const std::vector<DailyTaskConfigData>* DailyTaskDataMgr::List(int taskTime) const {
    auto it = eventConfigs.find(taskTime);
    return it == eventConfigs.end() ? nullptr : &it->second;
}

const std::vector<DailyTaskConfigData>* DailyTaskDataMgr::GetDayDailyTaskList() const {
    return List(day);
}

int DailyTaskDataMgr::GetDailyCount() const {
    const auto* list = List(day);
    return list ? static_cast<int>(list->size()) : 0;
}

// The target of the task before the current one, or 0 on the first. With targets 10 and 25 and
// index 1 the result is 10, the point where the current task begins.
int DailyTaskDataMgr::GetProgressDailyTask(int taskTime) const {
    const auto* list = List(taskTime);
    if (!list || dailyTaskIndex < 1 || dailyTaskIndex > static_cast<int>(list->size())) return 0;
    return (*list)[static_cast<size_t>(dailyTaskIndex - 1)].targetCount;
}

const DailyTaskConfigData* DailyTaskDataMgr::GetDayDailyTask() {
    if (LevelManager::CurrentPlusPassLevel() <= 9) return nullptr;
    const int64_t t = QuvaneSDK::GetLocalTime();
    // Zeroing EndTime puts any positive time past it, so the item is looked up again below.
    if (day == 0 && progress >= 1) EndTime = 0;
    if (t <= 0) return nullptr;
    bool lookUp = true;
    // Once isNewPlayer is true this method does not clear it, and each later call looks the item
    // up.
    if (!isNewPlayer) {
        if (t < EndTime)
            lookUp = false;
        else
            isNewPlayer = true;
    }
    if (lookUp) {
        mainQVOPSItem = QuvaneSDK::GetOPSItem("ps_mainTop");
        if (mainQVOPSItem) {
            QVOPSItem& item = *mainQVOPSItem;
            // Extra parameters are the mark of a cycle already begun: only its end time is
            // refreshed. The "1" saved in the other branch sets that mark, so the reset is not
            // repeated on the next call.
            if (!item.GetExtraParams().empty()) {
                EndTime = item.GetEndTime();
            } else {
                CloseCycle(day);
                item.SaveExtraParams("1");
                item.ActionShow();
                isOneShow = true;
                ClearTargetCount();
                tempCount = 0;
                dailyTaskIndex = 0;
                progress = 0;
                EndTime = item.GetEndTime();
                PushManager::SetPush("push_limitTask", 0, 0);
                day = ToInt(item.GetInfo("Event_ID"));
                if (GameEventStatistics* stats = GameEventStatistics::Instance())
                    stats->EventStart(std::to_string(day));
            }
        }
    }
    // The main chain always works through list 1; "Event_ID" only names its analytics task.
    day = 1;
    const auto* list = List(1);
    // An index equal to the list's size means the chain is finished and gives null, unlike the
    // left chain, which stays on its last task.
    if (!list || dailyTaskIndex < 0 || dailyTaskIndex >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<size_t>(dailyTaskIndex)];
}

const std::vector<DailyTaskConfigData>* DailyTaskDataMgr::GetLeftDailyTaskList() const {
    return List(leftId);
}

// Takes the last row's target as the largest, which relies on the table listing the targets in
// rising order.
int DailyTaskDataMgr::GetLeftTaskMaxCount() const {
    const auto* list = List(leftId);
    return list && !list->empty() ? list->back().targetCount : 0;
}

const DailyTaskConfigData* DailyTaskDataMgr::GetLeftOneDailyTask() {
    LeftQVOPSItem = QuvaneSDK::GetOPSItem("ps_tesk");
    if (!LeftQVOPSItem) {
        const int64_t u = QuvaneSDK::UTGetUtcTime();
        // The item is gone and its end has passed: zeroing the end time makes the cycle close just
        // once. A clock reading of 0 or less closes nothing.
        if (LeftEventEndTime > 0 && u > 0 && LeftEventEndTime < u) {
            LeftEventEndTime = 0;
            CloseCycle(leftId);
        }
        return nullptr;
    }
    QVOPSItem& item = *LeftQVOPSItem;
    if (!item.GetExtraParams().empty()) {
        LeftEndTime = item.GetEndTime();
        leftId = ToInt(item.GetInfo("Event_ID"));
        const int64_t u = QuvaneSDK::UTGetUtcTime();
        // Stored as a point in time: at 1000 with 600 to go it becomes 1600. It is set only while
        // unset, so later calls do not push it back.
        if (LeftEventEndTime <= 0 && u > 0) LeftEventEndTime = u + LeftEndTime;
    } else {
        // Must come before leftId is overwritten below, since it closes the cycle under its old
        // id.
        CloseCycle(leftId);
        item.SaveExtraParams("1");
        item.ActionShow();
        leftIsOneShow = true;
        ClearTargetCount();
        leftTempCount = 0;
        leftProgress = 0;
        leftReward.clear();
        LeftTaskIndex = 0;
        LeftEndTime = item.GetEndTime();
        leftId = ToInt(item.GetInfo("Event_ID"));
        if (GameEventStatistics* stats = GameEventStatistics::Instance())
            stats->EventStart(std::to_string(leftId));
        const int64_t u = QuvaneSDK::UTGetUtcTime();
        if (u > 0) LeftEventEndTime = u + LeftEndTime;
    }
    const auto* list = List(leftId);
    // Leaving here on an empty list also protects the clamp below, whose upper bound would be -1.
    // The reward marks are then padded with 0 to one per task, keeping those already there.
    if (!list || list->empty()) return nullptr;
    while (leftReward.size() < list->size()) leftReward.push_back(0);
    // An index past the end stays on the last task: 5 in a list of 3 gives entry 2.
    const size_t i = static_cast<size_t>(std::clamp(LeftTaskIndex, 0, static_cast<int>(list->size()) - 1));
    return &(*list)[i];
}

int DailyTaskDataMgr::GetTargetNum(DailyTaskType type) const {
    auto it = DailyTaskTypeList.find(type);
    return it == DailyTaskTypeList.end() ? 0 : it->second;
}

bool DailyTaskDataMgr::WinningIsOpen() {
    return LevelManager::CurrentPlusPassLevel() >= 52 &&
           LevelManager::Instance().playingLevelType == LevelType::Theme;
}

bool DailyTaskDataMgr::ContinueKuangCheOpen() {
    const MineMissoinDataMgr* mine = MineMissoinDataMgr::Instance();
    return mine && mine->isExpire() == 0 && mine->successiveVictoryCount() >= 1;
}

bool DailyTaskDataMgr::GameTurntableIsOpen() {
    const QVDUserData user = QVDUserData::GetInstance();
    return user.u_tend_ad_video >= 1 && user.u_lv_max >= 9999 &&
           LevelManager::Instance().playingLevelType == LevelType::Theme;
}

void DailyTaskDataMgr::DailyProcessOn(bool isLeft) {
    std::string text;
    std::optional<QVOPSItem>* item = nullptr;
    if (!isLeft) {
        // The indexes count from 0 and the step names from 1, hence the added 1 here and for the
        // left chain.
        text = day != 0 ? "process_limitTask_collectBallsPurple_" : "process_limitTask_collectBallsStarter_";
        text += std::to_string(dailyTaskIndex + 1);
        item = &mainQVOPSItem;
    } else {
        const char* prefix = leftId == 6   ? "process_cycleTask_streak_"
                             : leftId == 4 ? "process_cycleTask_firstTry_"
                             : leftId == 2 ? "process_cycleTask_3Star_"
                                           : nullptr;
        if (prefix) text = prefix + std::to_string(LeftTaskIndex + 1);
        item = &LeftQVOPSItem;
    }
    if (item && *item) (*item)->ActionShow(text);
}

QVCResGetFrom DailyTaskDataMgr::GetDailyQVCResFrom(int type) const {
    const bool starter = day == 0;
    // There is no default case: a number that matches no task type leaves the switch and gets the
    // general source below.
    switch (static_cast<DailyTaskType>(type)) {
        case DailyTaskType::Orange:
        case DailyTaskType::Yellow:
        case DailyTaskType::Blue:
        case DailyTaskType::Green:
        case DailyTaskType::White:
            return starter ? QVCResGetFrom::limitTask_collectBallsStarter : QVCResGetFrom::DailyTask;
        case DailyTaskType::Red:
        case DailyTaskType::Purple:
            return starter ? QVCResGetFrom::limitTask_collectBallsStarter
                           : QVCResGetFrom::limitTask_collectBallsPurple;
        case DailyTaskType::Star:
            return QVCResGetFrom::cycleTask_3Star;
        case DailyTaskType::Shots:
            return QVCResGetFrom::dailyTask_collectSteps;
        case DailyTaskType::FirstTry:
            return QVCResGetFrom::cycleTask_firstTry;
        case DailyTaskType::Victory:
            return QVCResGetFrom::cycleTask_streak;
    }
    return QVCResGetFrom::DailyTask;
}

// First-try tasks show until a loss, and star, shot and victory tasks do not show. The remaining
// types are colours, whose number is also used as a ball style: at least 5 such balls must be
// counted in the current level.
bool DailyTaskDataMgr::IsShowContinueDailyTask(int type) const {
    switch (static_cast<DailyTaskType>(type)) {
        case DailyTaskType::FirstTry:
            return Lose == 0;
        case DailyTaskType::Star:
        case DailyTaskType::Shots:
        case DailyTaskType::Victory:
            return false;
        default:
            break;
    }
    if (!GameData::HasMyGameData()) return false;
    const auto& counts = GameData::MyGameData()->m_ResultElement->dailyTaskBallDict;
    auto it = counts.find(static_cast<BallStyle>(type));
    return it != counts.end() && it->second >= 5;
}

// Completes the current main task at once. With targets 10 and 25 and index 1, tempCount becomes
// 15 and progress 25. Fetching the task comes first because it may start a new cycle, which zeroes
// both values.
void DailyTaskDataMgr::FastTask() {
    const DailyTaskConfigData* task = GetDayDailyTask();
    if (!task) return;
    tempCount = task->targetCount - GetProgressDailyTask(task->taskTime);
    progress = task->targetCount;
}
