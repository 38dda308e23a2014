// The data manager base: keys, lazy load and hooks, save and reload events, broken records,
// crash-safe saves, and the round trip of every manager through the store.
#include <fstream>

#include "DataMgrTest.h"
#include "app/QVCResGetFrom.h"
#include "app/QVCResUseTo.h"
#include "platform/store/FileIO.h"

namespace {

// Takes managers through creation, saving, reloading and recovery from records that cannot be
// read. State is changed through Instance(), written by Save() or the save event, then dropped by
// a reload, DropAll or Restart, so that the next Instance() has to read the store again. The two
// counters record the probe's hook calls and are zeroed before each test, which lets a test tell a
// fresh creation from a load. Pointers are fetched again after a drop, except where a test checks
// the detached copy on purpose.
int g_Init = 0, g_Enter = 0;
// The name contains TeamDataMgr, so the probe resolves to index 76 and key h6, the same record as
// the real team manager. A test that uses both would have them overwrite each other.
class ProbeTeamDataMgr : public DataMgrBase<ProbeTeamDataMgr> {
public:
    int value = 0;
    // The WITH_DEFAULT form takes a field missing from the JSON from a default-built object
    // instead of throwing, so a record without value loads as 0.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ProbeTeamDataMgr, key, value)

protected:
    // Runs on creation only, while OnEnter runs on creation and on every load. One creation and
    // one load therefore leave the counters at 1 and 2.
    void Initialize() override { ++g_Init; }
    void OnEnter() override { ++g_Enter; }
};
// Its name contains no manager kind, which gives the lookup its failing case.
class UnknownMgr : public DataMgrBase<UnknownMgr> {
public:
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(UnknownMgr, key)
};

class PersistentDataMgrTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        g_Init = g_Enter = 0;
        // Drops a probe left from an earlier run, so the next Instance() is a first use. The
        // counters are already zero here, and the tests expect exactly one OnEnter after that use,
        // so the reload itself must run no hook.
        DataMgrBase<ProbeTeamDataMgr>::ReloadData();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the probe goes while the base fixture is still in place.
        DataMgrBase<ProbeTeamDataMgr>::ReloadData();
        DataFixture::TearDown();
    }
};

// The tens of the index pick a letter counted from a = 0, and the units follow as a digit: 76
// gives 7, which is h, then 6, so "h6". Stored records are found by these keys, so shifting an
// index would orphan them.
TEST_F(PersistentDataMgrTest, KeysFollowTheManagerKinds) {
    EXPECT_EQ(DataMgrBase<PlayerDataMgr>::GetEnumIndex(), 50);
    EXPECT_EQ(DataMgrKey(50), "f0");
    EXPECT_EQ(DataMgrBase<TeamDataMgr>::GetEnumIndex(), 76);
    EXPECT_EQ(DataMgrKey(76), "h6");
    EXPECT_EQ(DataMgrBase<DifficultyControl>::GetEnumIndex(), 64);
    // A type name containing a member name matches it.
    EXPECT_EQ(DataMgrBase<ProbeTeamDataMgr>::GetEnumIndex(), 76);
    EXPECT_EQ(DataMgrBase<UnknownMgr>::GetEnumIndex(), -1);
    // Index -1 gives no key to store under, so callers get null instead of a manager.
    EXPECT_EQ(DataMgrBase<UnknownMgr>::Instance(), nullptr);
}

TEST_F(PersistentDataMgrTest, FirstUseCreatesOnceAndSecondUseRunsNoHook) {
    auto* a = DataMgrBase<ProbeTeamDataMgr>::Instance();
    EXPECT_EQ(g_Init, 1);
    EXPECT_EQ(g_Enter, 1);
    EXPECT_EQ(a->key, "h6");
    EXPECT_EQ(DataMgrBase<ProbeTeamDataMgr>::Instance(), a);
    EXPECT_EQ(g_Init, 1);
    EXPECT_EQ(g_Enter, 1);
    // Loaded from the store: only the load hook runs.
    a->value = 7;
    a->Save();
    // The instance behind a is dropped here, so the 7 read next can only come from the record that
    // Save wrote.
    DataMgrBase<ProbeTeamDataMgr>::ReloadData();
    EXPECT_EQ(DataMgrBase<ProbeTeamDataMgr>::Instance()->value, 7);
    EXPECT_EQ(g_Init, 1);
    EXPECT_EQ(g_Enter, 2);
}

TEST_F(PersistentDataMgrTest, SaveAndReloadEventsReachOnlyLiveManagers) {
    auto* level = DataMgrBase<LevelDataMgr>::Instance();
    auto* team = DataMgrBase<TeamDataMgr>::Instance();
    level->RoundLevel = 4;
    team->applyCount = 2;
    // One event saves both managers, and the f7 text is also staged for the cloud.
    TypeEventSystem::Send(EventType::SaveDataMgr{});
    EXPECT_NE(plat::KeyValueStore::GetString("f7"), "");
    EXPECT_NE(plat::KeyValueStore::GetString("h6"), "");
    EXPECT_EQ(plat::PublisherSdk::CloudStaged().count("f7"), 1u);

    TypeEventSystem::Send(EventType::RefreshDataMgr{});
    // IsLive asks without creating. Calling Instance() here would bring the manager back and
    // defeat the check.
    EXPECT_FALSE(DataMgrBase<LevelDataMgr>::IsLive());
    // The detached copy is never saved again.
    level->RoundLevel = 99;
    // The emptied record serves as a marker: if the team manager were still listening, the next
    // save event would fill it again.
    plat::KeyValueStore::SetString("h6", "");
    // This loads the record saved earlier, with RoundLevel 4, and changes another field. The final
    // JSON must hold 4 and 3; a 99 would mean that the detached copy had been written.
    DataMgrBase<LevelDataMgr>::Instance()->winningCount = 3;
    TypeEventSystem::Send(EventType::SaveDataMgr{});
    auto saved = nlohmann::json::parse(plat::KeyValueStore::GetString("f7"));
    EXPECT_EQ(saved["RoundLevel"], 4);
    EXPECT_EQ(saved["winningCount"], 3);
    EXPECT_EQ(plat::KeyValueStore::GetString("h6"), "") << "a manager not used since the reload stays quiet";
}

TEST_F(PersistentDataMgrTest, UnreadableRecordIsKeptAsideAndReported) {
    struct Case {
        const char* name;
        const char* text;
    };
    // The texts fail at different stages: parsing, the shape of the root, and the conversion of
    // one field. Each has to end in a default profile and a backup, with no exception reaching the
    // caller.
    for (const Case& c : {Case{"not json", "{\"login\": 3,"}, Case{"not an object", "[1,2]"},
                          Case{"wrong field type", "{\"login\": \"three\"}"}}) {
        SCOPED_TRACE(c.name);
        // The live manager goes first, because Instance() would otherwise return it without
        // looking at the new text.
        DropAll();
        plat::KeyValueStore::DeleteAll();
        errors.clear();
        plat::KeyValueStore::SetString("f0", c.text);
        auto* p = DataMgrBase<PlayerDataMgr>::Instance();
        EXPECT_EQ(p->login, 0);
        EXPECT_EQ(plat::KeyValueStore::GetString("f0_broken"), c.text);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("f0_broken"), std::string::npos);
        // The backup survives the next save of the fresh record, and a second broken record
        // does not overwrite it.
        p->Save();
        EXPECT_EQ(plat::KeyValueStore::GetString("f0_broken"), c.text);
        DropAll();
        // This text differs from the one already kept, so it needs a backup name of its own and
        // lands in f0_broken2.
        plat::KeyValueStore::SetString("f0", "garbage");
        DataMgrBase<PlayerDataMgr>::Instance();
        EXPECT_EQ(plat::KeyValueStore::GetString("f0_broken"), c.text);
        EXPECT_EQ(plat::KeyValueStore::GetString("f0_broken2"), "garbage");
    }
}

// The key exists but holds an int, so reading it as text alone could pass for a missing record.
// The number is kept aside in its decimal form, and the report names the type found.
TEST_F(PersistentDataMgrTest, ARecordOfTheWrongValueTypeIsKeptAsideOnceAndReported) {
    plat::KeyValueStore::SetInt("f0", 12345);
    auto* p = DataMgrBase<PlayerDataMgr>::Instance();
    EXPECT_EQ(p->login, 0);
    EXPECT_EQ(plat::KeyValueStore::GetString("f0_broken"), "12345");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("an int value"), std::string::npos) << errors[0];

    // Restarted before the fresh record was saved: the record is not kept aside a second time.
    for (int start = 0; start < 3; ++start) {
        DropAll();
        // Unload forgets the store's memory without writing it, so each round reads the file
        // again. As f0_broken is still there afterwards, the backup must have reached the disk
        // without a save call from the test.
        plat::KeyValueStore::Unload();
        DataMgrBase<PlayerDataMgr>::Instance();
    }
    EXPECT_EQ(errors.size(), 1u) << errors.back();
    EXPECT_FALSE(plat::KeyValueStore::HasKey("f0_broken2"));
    EXPECT_EQ(plat::KeyValueStore::GetString("f0_broken"), "12345");
}

TEST_F(PersistentDataMgrTest, InterruptedSaveLeavesTheLastCompleteStore) {
    auto* assets = DataMgrBase<AssetDataMgr>::Instance();
    // Coins start at 500, so the complete store on disk holds 600.
    AssetDataMgr::GetAssetData(AssetType::Coin).Add(100, QVCResGetFrom::level);
    TypeEventSystem::Send(EventType::SaveDataMgr{});
    ASSERT_TRUE(plat::KeyValueStore::Save());
    std::string file = plat::KeyValueStore::FilePath();
    auto before = plat::FileIO::ReadAll(file);
    ASSERT_TRUE(before);
    // The next save is cut off by a crash: only half of the temporary file got written.
    AssetDataMgr::GetAssetData(AssetType::Coin).Add(50, QVCResGetFrom::level);
    // This changes the store in memory only: 650 coins are never written to the main file, and
    // Unload discards them.
    assets->Save();
    // The stream is a temporary, closed at the end of this statement, so the half-written bytes
    // are on disk before the store is read again.
    std::ofstream(plat::FileIO::TempPathFor(file), std::ios::binary) << before->substr(0, before->size() / 2);
    DropAll();
    plat::KeyValueStore::Unload();
    // The count is 600, neither 650 nor the default 500: the load used the main file and ignored
    // the partial one beside it.
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Coin).count(), 600);
    EXPECT_EQ(plat::KeyValueStore::GetString("f1_broken"), "");
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
}

// Each manager gets values that differ from its defaults, so a field missing from its record shows
// up after the restart. Fields meant to stay out of the record are set as well, to prove that they
// are not carried over.
TEST_F(PersistentDataMgrTest, EveryManagerRoundTripsThroughTheStore) {
    auto* player = DataMgrBase<PlayerDataMgr>::Instance();
    player->login = 5;
    player->LangUage = LangUageEnum::DE;
    player->deviceId = "123";
    player->removeAdsTime = 77;  // not saved
    AssetDataMgr::GetAssetData(AssetType::Hammer).Add(3, QVCResGetFrom::iap);
    AssetDataMgr::GetAssetData(AssetType::Coin).Cost(100, QVCResUseTo::levels);
    auto* pass = DataMgrBase<TreasureDataMgr>::Instance();
    pass->SetNormalState(4, 2);
    pass->nameIds = {2};
    pass->mainAniAddExp = 9;  // not saved
    auto* daily = DataMgrBase<DailyMissionDataMgr>::Instance();
    daily->dailyMissionData.missionIndex = 2;
    daily->dailyMissionData.isNovicePlayer = false;
    auto* level = DataMgrBase<LevelDataMgr>::Instance();
    level->data.ThemeData(1).GetItemData(3).star = 3;
    level->OtherLevel = {{0, 101}};
    level->SetStreakCount(4);
    level->MinLevel = 5;  // not saved
    DataMgrBase<DifficultyControl>::Instance()->simpleLevelCount = 6;
    DataMgrBase<GameEventStatistics>::Instance()->EventStart("snow");
    auto* team = DataMgrBase<TeamDataMgr>::Instance();
    team->ReceivePassportReward("k1");
    team->helpInfos.push_back({"g1", "Ann", "8", 2});
    // This millisecond stamp does not fit in 32 bits, so it also checks that the field and its
    // JSON form keep 64.
    team->lastRequstLifeTime = 1700000000123;

    TypeEventSystem::Send(EventType::SaveDataMgr{});
    Restart();

    // Restart dropped the managers, so every pointer from the first half is fetched again before
    // use.
    player = DataMgrBase<PlayerDataMgr>::Instance();
    EXPECT_EQ(player->login, 5);
    EXPECT_EQ(player->LangUage, LangUageEnum::DE);
    EXPECT_EQ(player->deviceId, "123");
    EXPECT_EQ(player->removeAdsTime, 0);
    // Hammers start at 2 and gained 3; coins start at 500 and lost 100.
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Hammer).count(), 5);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Coin).count(), 400);
    EXPECT_EQ(DataMgrBase<AssetDataMgr>::Instance()->useCoin0, -1);
    pass = DataMgrBase<TreasureDataMgr>::Instance();
    EXPECT_EQ(TreasureDataMgr::GetNormalState(4), 2);
    EXPECT_EQ(pass->nameIds, std::vector<int>{2});
    EXPECT_EQ(pass->mainAniAddExp, 0);
    daily = DataMgrBase<DailyMissionDataMgr>::Instance();
    EXPECT_EQ(daily->dailyMissionData.missionIndex, 2);
    EXPECT_FALSE(daily->dailyMissionData.isNovicePlayer);
    level = DataMgrBase<LevelDataMgr>::Instance();
    EXPECT_EQ(level->data.ThemeData(1).GetItemData(3).star, 3);
    EXPECT_EQ(level->OtherLevel, (std::vector<RandomLevel>{{0, 101}}));
    EXPECT_EQ(level->streakCount(), 4);
    EXPECT_EQ(level->maxStreakCount, 4);
    // The unsaved 5 gives way to the field's default, which is 100 here and not zero.
    EXPECT_EQ(level->MinLevel, 100);
    EXPECT_EQ(DataMgrBase<DifficultyControl>::Instance()->simpleLevelCount, 6);
    ASSERT_EQ(DataMgrBase<GameEventStatistics>::Instance()->infos.size(), 1u);
    // The test never ended "snow", yet it reads back as over after the restart.
    EXPECT_TRUE(DataMgrBase<GameEventStatistics>::Instance()->infos[0].isOver);
    team = DataMgrBase<TeamDataMgr>::Instance();
    EXPECT_TRUE(team->IsReceivePassportReward("k1"));
    ASSERT_EQ(team->helpInfos.size(), 1u);
    EXPECT_EQ(team->helpInfos[0].nameStr, "Ann");
    EXPECT_EQ(team->lastRequstLifeTime, 1700000000123);
}

// Records already saved are read by these names, so renaming a field in the code would lose its
// stored value.
TEST_F(PersistentDataMgrTest, RecordKeepsTheSavedFieldNames) {
    AssetDataMgr::GetAssetData(AssetType::Coin);
    DataMgrBase<AssetDataMgr>::Instance()->Save();
    auto j = nlohmann::json::parse(plat::KeyValueStore::GetString("f1"));
    EXPECT_EQ(j["key"], "f1");
    ASSERT_TRUE(j["assetDatas"].is_array());
    // The entry is taken by position; the check of type 1 below confirms that it is the coin.
    const auto& coin = j["assetDatas"][1];
    for (const char* f :
         {"type", "_count", "unlimitedEndTime", "freeGetStartTime", "isAutoOpen", "maxUnlimitedTime"})
        EXPECT_TRUE(coin.contains(f)) << f;
    EXPECT_EQ(coin["type"], 1);
    EXPECT_FALSE(j.contains("assetDataDict"));
}

}  // namespace
