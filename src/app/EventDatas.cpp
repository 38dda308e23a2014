/*
 * Looks up and updates saved event records for rows of the event config, matching them by id.
 */
#include "app/EventDatas.h"

#include "app/configs/EventConfig.h"

void EventData::GetLevelData(int level) {
    if (level > 0 && eventLevel.size() < static_cast<size_t>(level))
        eventLevel.resize(static_cast<size_t>(level));
}

bool EventDatas::IsEventData(const EventConfigData& item) {
    for (auto& d : eventDatas) {
        if (d.id != item.id) continue;
        if (d.group != item.group) d.group = item.group;
        return true;
    }
    return false;
}

EventData* EventDatas::GetEventData(const EventConfigData& item) {
    // The pointer leads into the vector, so adding records can leave it dangling.
    for (auto& d : eventDatas)
        if (d.id == item.id && d.unShow) return &d;
    return nullptr;
}
