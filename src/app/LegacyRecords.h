/*
 * Plain data that nlohmann's macro maps to JSON under the field names as written, so renaming a
 * field loses its stored value; a key absent from the JSON takes the default given here.
 */
#pragma once
// Records of older versions, read only from the legacy store: the museum and the rooms.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

class MuseumItemData {
public:
    int id = 0;
    bool isDecrypt = false;
    int64_t collectTime = 0;
    int64_t decryptTime = 0;

    MuseumItemData() = default;
    explicit MuseumItemData(int id_) : id(id_) {}
    void ResetCollectionTime();
    void Decrypt();
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(MuseumItemData, id, isDecrypt, collectTime, decryptTime)
};

class MuseumData {
public:
    std::vector<MuseumItemData> items;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(MuseumData, items)
};

class RoomData {
public:
    bool unlock = false;
    int curRoom = 0;
    // Ids unlocked in the current room; UnlockFurn keeps them free of duplicates and UnlockRoom
    // empties the list.
    std::vector<int> unlocks;
    int reward = 0;
    // Unlocks since the last chest reward; UnlockRoom leaves it alone, so it carries over between
    // rooms.
    int chestProgress = 0;

    void ReceiveChestReward();
    void UnlockRoom();
    bool UnlockFurn(int id);
    bool IsUnlock(int id) const;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RoomData, unlock, curRoom, unlocks, reward, chestProgress)
};

class RoomDatas {
public:
    std::vector<RoomData> roomDatas;
    int curRoomIndex = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RoomDatas, roomDatas, curRoomIndex)
};

class FurnData {};
