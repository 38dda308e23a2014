#include "core/TypeEventSystem.h"

namespace event_detail {

size_t NextTypeId() {
    static size_t next = 0;
    return next++;
}

}  // namespace event_detail

TypeEventSystem& TypeEventSystem::Global() {
    // Created on first use and never replaced; lives until the process ends.
    static TypeEventSystem* mGlobalEventSystem = new TypeEventSystem();
    return *mGlobalEventSystem;
}

void TypeEventSystem::Clear() {
    for (auto& entry : mTypeEventDict)
        if (entry) entry->Dispose();
    mTypeEventDict.clear();
}

void TypeEventSystem::RemoveRecord(const event_detail::RecordBase* record) {
    if (record->typeId < mTypeEventDict.size() && mTypeEventDict[record->typeId])
        mTypeEventDict[record->typeId]->Remove(record);
}
