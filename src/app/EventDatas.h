#pragma once
// Level event state inside the saved data (the event manager's record); field names are the
// stored JSON names.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class EventConfigData;

class EventLevelData {
public:
    int reward = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(EventLevelData, reward)
};

class EventData {
public:
    int unlock = 0;
    bool unShow = true;
    bool oneShow = true;
    int id = 0;
    int passLevel = 0;
    std::string group;
    std::vector<EventLevelData> eventLevel;
    int64_t unStartEvent = 0;
    int64_t unEndEvent = 0;
    bool isBuy = false;
    bool win = true;
    int record = 0;
    bool isOpen = false;
    int64_t time = 0;
    int value = 0;
    bool isNew = false;
    bool push = true;
    int newcount = 0;
    bool qVopsItemActivation = true;
    bool qVopsItemClose = true;

    // Lengthens eventLevel to at least `level` entries.
    void GetLevelData(int level);
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(EventData, unlock, unShow, oneShow, id, passLevel, group,
                                                eventLevel, unStartEvent, unEndEvent, isBuy, win, record,
                                                isOpen, time, value, isNew, push, newcount,
                                                qVopsItemActivation, qVopsItemClose)
};

class EventDatas {
public:
    std::vector<EventData> eventDatas;

    // True when a record of the row's id exists; the first such record takes the row's group.
    bool IsEventData(const EventConfigData& item);
    // The first record of the row's id that is the current one of its group; nullptr when none.
    EventData* GetEventData(const EventConfigData& item);
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(EventDatas, eventDatas)
};

class ChallengeLevelInfo {
public:
    int theme = -1;
    int LevelIndex = 0;
    bool isNew = true;
    bool isComplete = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ChallengeLevelInfo, theme, LevelIndex, isNew, isComplete)
};

class ChallengeThemeData {
public:
    int theme = 0;
    bool isNew = true;
    bool unLock = false;
    std::vector<ChallengeLevelInfo> ListLevel;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ChallengeThemeData, theme, isNew, unLock, ListLevel)
};
