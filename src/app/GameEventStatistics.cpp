/*
 * Keeps one record per analytics task id and reports it to the SDK when the task begins and ends.
 * Callers pass their own ids, which are translated first, so records are stored and searched by
 * the translated id. EventStart opens a record, the update calls in between change it, and
 * EventEnd closes it and sends the totals. Updates with no open record are dropped.
 */
#include "app/GameEventStatistics.h"

#include <map>

#include "app/QVCString.h"
#include "app/QuvaneSDK.h"

std::string GameEventStatistics::QVCNameStr(const std::string& id) {
    static const std::map<std::string, QVCString> names = {
        {"temple", QVCString::event_temple},
        {"streakBird", QVCString::event_birds},
        {"Boss", QVCString::event_BOSS},
        {"clutchChallenge", QVCString::event_clutch},
        {"snow", QVCString::event_snow},
        {"pyramid", QVCString::event_pyramid},
        {"1", QVCString::task_limit_collectBallsPurple},
        {"2", QVCString::task_cycle_3Star},
        {"4", QVCString::task_cycle_firstTry},
        {"6", QVCString::task_cycle_streak},
    };
    auto it = names.find(id);
    return it != names.end() ? std::string(QVCName(it->second)) : id;
}

StatisticsInfo* GameEventStatistics::Find(const std::string& taskId) {
    for (auto& i : infos)
        if (i.id == taskId) return &i;
    return nullptr;
}

StatisticsInfo* GameEventStatistics::FindOpen(const std::string& taskId) {
    for (auto& i : infos)
        if (i.id == taskId && i.isOver) return &i;
    return nullptr;
}

void GameEventStatistics::EventStart(const std::string& id) {
    std::string taskId = QVCNameStr(id);
    StatisticsInfo* info = Find(taskId);
    // A second start while the record is open changes nothing, so the counts survive and no second
    // begin event goes out.
    if (info && info->isOver) return;
    if (!info) {
        infos.emplace_back();
        info = &infos.back();
        info->id = taskId;
    }
    // A closed record is reused with everything but its id reset, so EventType has to come after
    // EventStart to take effect.
    info->isOver = true;
    info->type.clear();
    info->complete = info->start = info->consume = info->process = 0;
    QuvaneSDK::onEventTaskBegin(taskId);
}

void GameEventStatistics::EventEnd(const std::string& id) {
    std::string taskId = QVCNameStr(id);
    StatisticsInfo* info = Find(taskId);
    // An end without an open record reports nothing, so each start yields at most one end event.
    if (!info || !info->isOver) return;
    info->isOver = false;
    QuvaneSDK::Params p = {
        {"task_id", taskId}, {"task_type", info->type}, {"task_process", std::to_string(info->process)}};
    // The cyclic tasks report only id, type and progress, without the three level counts.
    bool cycle = taskId == QVCName(QVCString::task_cycle_3Star) ||
                 taskId == QVCName(QVCString::task_cycle_firstTry) ||
                 taskId == QVCName(QVCString::task_cycle_streak);
    if (!cycle) {
        p.emplace_back("task_lv_complete", std::to_string(info->complete));
        p.emplace_back("task_lv_start", std::to_string(info->start));
        p.emplace_back("task_lv_consume", std::to_string(info->consume));
    }
    QuvaneSDK::onEventTaskEnd(taskId, p);
}

void GameEventStatistics::EventType(const std::string& id, const std::string& type) {
    if (auto* i = FindOpen(QVCNameStr(id))) i->type = type;
}
void GameEventStatistics::EventLvStart(const std::string& id) {
    if (auto* i = FindOpen(QVCNameStr(id))) ++i->start;
}
void GameEventStatistics::EventComplete(const std::string& id) {
    if (auto* i = FindOpen(QVCNameStr(id))) ++i->complete;
}
void GameEventStatistics::EventConsume(const std::string& id, int consume) {
    // Consumption adds up, while EventProcess overwrites: 2 then 3 gives a consume of 5 but a
    // process of 3.
    if (auto* i = FindOpen(QVCNameStr(id))) i->consume += consume;
}
void GameEventStatistics::EventProcess(const std::string& id, int process) {
    if (auto* i = FindOpen(QVCNameStr(id))) i->process = process;
}
