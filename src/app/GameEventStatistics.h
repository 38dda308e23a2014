#pragma once
// Per timed event or cyclic task, a small analytics record between the event's start and its
// end (saved under "g2"): levels started and completed, items consumed, progress reached.
// Reported to the SDK as a task-begin event at the start and a task-end event at the end.
#include <string>
#include <vector>

#include "app/DataMgrBase.h"

class StatisticsInfo {
public:
    bool isOver = false;  // true while the record is open
    std::string id;
    std::string type;
    int complete = 0;
    int start = 0;
    int consume = 0;
    int process = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(StatisticsInfo, isOver, id, type, complete, start, consume,
                                                process)
};

class GameEventStatistics : public DataMgrBase<GameEventStatistics> {
public:
    std::vector<StatisticsInfo> infos;

    // The analytics task id of a caller's event group or task id.
    static std::string QVCNameStr(const std::string& id);

    void EventStart(const std::string& id);
    void EventEnd(const std::string& id);
    void EventType(const std::string& id, const std::string& type);
    void EventLvStart(const std::string& id);
    void EventComplete(const std::string& id);
    void EventConsume(const std::string& id, int consume);
    void EventProcess(const std::string& id, int process);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GameEventStatistics, key, infos)

private:
    StatisticsInfo* FindOpen(const std::string& taskId);
    StatisticsInfo* Find(const std::string& taskId);
};
