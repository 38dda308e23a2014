// The legacy typed store: keys, absent markers, lists and records, server keys, and the
// carry-over of an older version's store into the data managers.
#include <fstream>

#include "DataMgrTest.h"
#include "app/DataManager.h"

namespace {

class LegacyStoreTest : public DataFixture {};

TEST_F(LegacyStoreTest, KeysAndAbsentMarkers) {
    // The suffix is joined with an underscore, and an empty one leaves no trailing underscore.
    EXPECT_EQ(DataManager::DataKey(6, "12"), "ZandroData_6_12");
    EXPECT_EQ(DataManager::DataKey(35, ""), "ZandroData_35");
    EXPECT_EQ(DataManager::LevelKey(2), "ZandroLevelData_2");
    EXPECT_EQ(DataManager::GetIntData(DataInt::ChristmasProgress, 9), 9);
    // Storing the marker value is the same as storing nothing: the next read returns the caller's
    // default of 9.
    DataManager::SaveIntData(DataInt::ChristmasProgress, DataManager::kAbsentInt);
    EXPECT_EQ(DataManager::GetIntData(DataInt::ChristmasProgress, 9), 9);
    // Adding to an absent value starts from 0, not from the marker or a default, so the result is
    // exactly 50.
    DataManager::AddValueIntData(DataInt::ChristmasProgress, 50);
    EXPECT_EQ(DataManager::GetIntData(DataInt::ChristmasProgress, 9), 50);
    DataManager::SaveFloatData(DataFloat::Default, DataManager::kAbsentFloat);
    EXPECT_EQ(DataManager::GetFloatData(DataFloat::Default, 1.5f), 1.5f);
    DataManager::SaveIntData(DataInt::TreasureNormalRewardState, 2, "7");
    EXPECT_EQ(DataManager::GetIntData(DataInt::TreasureNormalRewardState, 0, "7"), 2);
}

TEST_F(LegacyStoreTest, GuideListSkipsPiecesThatAreNotNumbers) {
    EXPECT_TRUE(DataManager::GetListData<int>().empty());
    DataManager::SaveListData<int>(DataList::Guide, {3, 5, 8});
    EXPECT_EQ(plat::KeyValueStore::GetString("ZandroData_150"), "3,5,8");
    EXPECT_EQ(DataManager::GetListData<int>(), (std::vector<int>{3, 5, 8}));
    // Both the "x" and the empty piece after the last comma are dropped, while the numbers around
    // them survive.
    plat::KeyValueStore::SetString("ZandroData_150", "3,x,8,");
    EXPECT_EQ(DataManager::GetListData<int>(), (std::vector<int>{3, 8}));
}

TEST_F(LegacyStoreTest, RecordsAndTheSingleRoomFallback) {
    EXPECT_FALSE(DataManager::GetRoomData());
    // An older record holding one room is wrapped into a list of one. Its unlocks are kept, but
    // the room number 4 becomes 1, as does the current index.
    plat::KeyValueStore::SetString("ZandroData_171", R"({"unlock": true, "curRoom": 4, "unlocks": [1, 2]})");
    auto rooms = DataManager::GetRoomData();
    ASSERT_TRUE(rooms);
    ASSERT_EQ(rooms->roomDatas.size(), 1u);
    EXPECT_EQ(rooms->roomDatas[0].curRoom, 1);
    EXPECT_EQ(rooms->curRoomIndex, 1);
    EXPECT_EQ(rooms->roomDatas[0].unlocks, (std::vector<int>{1, 2}));
    // Unreadable JSON gives no record and one error, and the stored text is not overwritten.
    plat::KeyValueStore::SetString("ZandroData_172", "{broken");
    EXPECT_FALSE(DataManager::GetOldLevelData());
    EXPECT_EQ(plat::KeyValueStore::GetString("ZandroData_172"), "{broken") << "left for a later look";
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(LegacyStoreTest, ServerKeysAndTheirTraversal) {
    struct Case {
        int key;
        std::optional<std::string> server;
    };
    // The letter stands for the key divided by 10 and the digits for the remainder: 35 gives d and
    // 5, 150 gives p and 0. Division truncates towards zero, so -5 stays under a with remainder
    // -5. 260 would need a letter after z and -10 one before a, so neither has a server key.
    for (const Case& c : {Case{35, "d5"}, Case{150, "p0"}, Case{258, "z8"}, Case{259, "z9"}, Case{-5, "a-5"},
                          Case{260, std::nullopt}, Case{-10, std::nullopt}})
        EXPECT_EQ(DataManager::DataKeyToServerKey(c.key), c.server) << c.key;
    // The type follows from the key's range: 99 is still an int, 100 is the first float, and a
    // negative key is a string.
    EXPECT_EQ(DataManager::GetDataType(99), DataType::Int);
    EXPECT_EQ(DataManager::GetDataType(100), DataType::Float);
    EXPECT_EQ(DataManager::GetDataType(-1), DataType::String);
    std::vector<int> keys;
    DataManager::TraversalAllDataKey([&](int k) { keys.push_back(k); });
    EXPECT_EQ(keys.front(), 0);
    // 41 keys are visited before the first float key.
    EXPECT_EQ(keys[41], 100);
    EXPECT_EQ(keys[keys.size() - 2], 258);
    std::string serverKeys = DataManager::GetUsingServerKeys();
    EXPECT_EQ(serverKeys.substr(0, 6), "a0,a1,");
    EXPECT_EQ(serverKeys.find("a0,a0"), std::string::npos);
}

// A store written by an older version: only ZandroData_ values, no data manager records.
TEST_F(LegacyStoreTest, OlderVersionsStoreIsCarriedOverOnce) {
    // Replaces the empty table of the base fixture, so that the carried-over pass level 5 has a
    // row.
    WriteData("Configs/TreasureExpConfig.json",
              R"([{"id": 1, "exp": [100]}, {"id": 2, "exp": [100]}, {"id": 3, "exp": [100]},
                  {"id": 4, "exp": [100]}, {"id": 5, "exp": [100]}, {"id": 6, "exp": [100]}])");
    // The store must forget what it holds in memory before the file is replaced, or the managers
    // would not see the new values.
    plat::KeyValueStore::Unload();
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // first manager reads it. The escaped quotes are needed because records are JSON stored inside
    // JSON strings.
    std::ofstream(userDir / "prefs.json") << R"({"version": 1, "values": {
        "ZandroData_0": {"type": "int", "value": 1},
        "ZandroData_3": {"type": "int", "value": 1600000000},
        "ZandroData_8": {"type": "int", "value": 5},
        "ZandroData_10": {"type": "int", "value": 1},
        "ZandroData_12": {"type": "int", "value": 40},
        "ZandroData_15": {"type": "int", "value": 12},
        "ZandroData_26": {"type": "int", "value": 1},
        "ZandroData_38": {"type": "int", "value": 900},
        "ZandroData_124": {"type": "string", "value": "01/03/2023 10:00:00"},
        "ZandroData_172": {"type": "string", "value": "{\"themeDatas\":[{\"theme\":0,\"passLevel\":7,\"totalStar\":19,\"levels\":[{\"score\":10,\"star\":3}],\"isReward\":0}],\"eventDatas\":[]}"},
        "ZandroData_173": {"type": "string", "value": "{\"y\":2023,\"m\":3,\"d\":1,\"isNovicePlayer\":false,\"missionIndex\":2,\"starCount\":4}"},
        "ZandroData_200": {"type": "string", "value": "{\"count\":3,\"unlimited\":0}"},
        "ZandroData_201": {"type": "string", "value": "{\"count\":2500,\"unlimited\":0}"},
        "ZandroData_7_4": {"type": "int", "value": 2}
    }})";
    // The first access after the file is written builds the manager, and with no record of its own
    // it takes the legacy values, here 12 from ZandroData_15.
    auto* player = DataMgrBase<PlayerDataMgr>::Instance();
    EXPECT_EQ(player->levelChestCurExp, 12);
    EXPECT_TRUE(player->isHaveNotNewTheme);
    EXPECT_EQ(player->savingPotProgress, 900);
    EXPECT_EQ(player->shopVideoDay, -1) << "absent: the field's own default";
    auto* pass = DataMgrBase<TreasureDataMgr>::Instance();
    EXPECT_EQ(pass->curLevel, 5);
    EXPECT_EQ(pass->curExp, 40);
    EXPECT_TRUE(pass->isBuy);
    EXPECT_EQ(pass->recordTime, "01/03/2023 10:00:00");
    // Read from the suffixed key ZandroData_7_4.
    EXPECT_EQ(TreasureDataMgr::GetGoldState(4), 2);
    auto* level = DataMgrBase<LevelDataMgr>::Instance();
    EXPECT_EQ(level->currentTheme, 1);
    EXPECT_EQ(level->data.ThemeData(0).passLevel, 7);
    EXPECT_EQ(level->data.ThemeData(0).GetItemData(0).star, 3);
    auto* daily = DataMgrBase<DailyMissionDataMgr>::Instance();
    EXPECT_EQ(daily->dailyMissionData.missionIndex, 2);
    EXPECT_FALSE(daily->dailyMissionData.isNovicePlayer);
    // 3 lives and 2500 coins come from the old records, not from the table's initial 5 and 500.
    // The life timer had a key of its own, ZandroData_3.
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Life).count(), 3);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Life).freeGetStartTime, 1600000000);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Coin).count(), 2500);

    // Once saved, the managers' own records win over the legacy values.
    AssetDataMgr::GetAssetData(AssetType::Coin).SetCount(10);
    // The managers must write their records before Restart drops them. The changed coin count of
    // 10 then shows which source was read, as the legacy value was 2500.
    TypeEventSystem::Send(EventType::SaveDataMgr{});
    Restart();
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Coin).count(), 10);
    EXPECT_EQ(DataMgrBase<TreasureDataMgr>::Instance()->curLevel, 5);
    // The message is evaluated only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
