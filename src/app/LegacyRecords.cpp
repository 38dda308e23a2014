/*
 * Changes museum and room records in memory only; nothing here writes them back to a store.
 */
#include "app/LegacyRecords.h"

#include <algorithm>

#include "core/UtilsTime.h"

void MuseumItemData::ResetCollectionTime() {
    collectTime = UtilsTime::GetNowStamp();
}
void MuseumItemData::Decrypt() {
    isDecrypt = true;
    collectTime = decryptTime = UtilsTime::GetNowStamp();
}

void RoomData::ReceiveChestReward() {
    ++reward;
    chestProgress = 0;
}
void RoomData::UnlockRoom() {
    ++curRoom;
    unlocks.clear();
}
bool RoomData::UnlockFurn(int id) {
    // A repeated id returns before chestProgress is raised; UnlockRoom empties the list, so ids
    // may recur in the next room.
    if (IsUnlock(id)) return false;
    unlocks.push_back(id);
    ++chestProgress;
    return true;
}
bool RoomData::IsUnlock(int id) const {
    return std::find(unlocks.begin(), unlocks.end(), id) != unlocks.end();
}
