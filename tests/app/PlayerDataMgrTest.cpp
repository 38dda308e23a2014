// Player profile: kept ids, the 1.99 offer flag, the piggy bank's count-down.
#include <fstream>
#include <iterator>

#include "DataMgrTest.h"
#include "app/DataManager.h"
#include "app/QuvaneSDK.h"
#include "platform/store/KeyValueStore.h"
#include "shop/SavingPotManager.h"

namespace {

// Checks what the player profile keeps, converts and announces, by changing it through Player(),
// restarting, and reading the profile and the store back. The last test also involves the piggy
// bank singleton, whose offer item has to be set before the profile's progress can start its
// count-down, and is released at the end.
class PlayerDataMgrTest : public DataFixture {
protected:
    // Looks the manager up on each call, so it stays usable after Restart, where a kept reference
    // would not.
    PlayerDataMgr& Player() { return *DataMgrBase<PlayerDataMgr>::Instance(); }
};

TEST_F(PlayerDataMgrTest, DeviceIdAndCountryAreKeptAcrossRuns) {
    std::string id = Player().DeviceId();
    EXPECT_EQ(id.size(), 12u);
    EXPECT_EQ(Player().DeviceId(), id);
    EXPECT_EQ(Player().Country(), "cn");
    plat::PublisherSdk::SetAttribution("user_country", "de");
    // The first answer is stored, so a later attribution value no longer changes it.
    EXPECT_EQ(Player().Country(), "cn") << "kept once known";
    Player().Save();
    Restart();
    EXPECT_EQ(Player().DeviceId(), id);
    plat::PublisherSdk::SetAttribution("attribution_id", "att-1");
    EXPECT_EQ(Player().lumatraUserId(), "att-1");
    EXPECT_EQ(Player().lumatraUserIdMD5(), "att-1");
}

TEST_F(PlayerDataMgrTest, AnIdCardNumberSavedInTheClearBecomesAFlagAndIsErased) {
    const std::string number = "11010519491231002X";
    const std::string legacyKey = DataManager::DataKey(static_cast<int>(DataString::RegisterIdCard));
    struct Case {
        const char* name;
        bool inRecord, inLegacyKey;
    } cases[] = {
        {"in the profile record", true, false}, {"in the old key", false, true}, {"in both", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Saving first makes sure there is a record text to edit below.
        Player().Save();
        const std::string f0 = Player().key;
        if (c.inRecord) {
            auto record = nlohmann::json::parse(plat::KeyValueStore::GetString(f0));
            // The number is put straight into the stored JSON, as a record written earlier would
            // hold it.
            record["registerIdCard"] = number;
            plat::KeyValueStore::SetString(f0, record.dump());
        }
        if (c.inLegacyKey) plat::KeyValueStore::SetString(legacyKey, number);
        // Writes the number to the file, so that the restart loads it and the later search of the
        // file has something to find if the erasure fails.
        ASSERT_TRUE(plat::KeyValueStore::Save());
        Restart();
        // Player() comes before the store is searched, because loading the profile is what
        // converts and erases the number.
        EXPECT_TRUE(Player().isRegisterIdCard);
        EXPECT_TRUE(Player().registerIdCard.empty());
        EXPECT_FALSE(plat::KeyValueStore::HasKey(legacyKey));
        EXPECT_EQ(plat::KeyValueStore::GetString(f0).find(number), std::string::npos);
        // Nothing of the number is left on disk either.
        std::ifstream in(plat::KeyValueStore::FilePath());
        const std::string onDisk{std::istreambuf_iterator<char>(in), {}};
        // Without this, a file that could not be opened would read as empty text and pass the
        // search below.
        EXPECT_FALSE(onDisk.empty());
        EXPECT_EQ(onDisk.find(number), std::string::npos);
        Restart();
        EXPECT_TRUE(Player().isRegisterIdCard) << "the flag is kept";
        // The flag is saved, so it must be cleared or the next case would pass on the result of
        // this one.
        Player().isRegisterIdCard = false;
        Player().Save();
    }
}

TEST_F(PlayerDataMgrTest, BuyingTheOfferSendsItsEventOnce) {
    int sent = 0;
    auto h = TypeEventSystem::Register<EventType::Buy1_99>(
        this, std::function<void(const EventType::Buy1_99&)>([&](const auto&) { ++sent; }));
    Player().SetIsBuy1_99(true);
    // The flag is already set, so this call changes nothing and sends nothing.
    Player().SetIsBuy1_99(true);
    EXPECT_EQ(sent, 1);
}

TEST_F(PlayerDataMgrTest, AFullPiggyBankStartsItsCountDownOnce) {
    WriteData("RemoteItems.json", R"({"nodes": {"ps_mainRight": [
        {"ID": "piggy", "ACTION": "inApp", "PRICE": "2.99", "staged": true, "stagedSeconds": 3600,
         "infos": {"UI": "piggy", "coin_max": "1500"}}]}})");
    auto& pot = SavingPotManager::Instance();
    pot.qvopsItem = QuvaneSDK::GetOPSItem("ps_mainRight");
    ASSERT_TRUE(pot.qvopsItem);
    EXPECT_EQ(pot.SavingPotMax(), 1500);
    // 1400 is below the maximum of 1500, so no end time is set; 1600 passes it and starts the 3600
    // seconds.
    Player().SetSavingPotProgress(1400);
    EXPECT_EQ(pot.qvopsItem->GetEndTime(), 0);
    Player().SetSavingPotProgress(1600);
    int64_t left = pot.qvopsItem->GetEndTime();
    // GetEndTime gives the seconds left, so ten seconds of slack cover a slow run.
    EXPECT_GT(left, 3590);
    // Taking 100 seconds off makes a restart visible: it would bring the time left back to about
    // 3600, above left - 50.
    pot.qvopsItem->state()->endTime -= 100;
    Player().SetSavingPotProgress(1700);
    EXPECT_LT(pot.qvopsItem->GetEndTime(), left - 50) << "not restarted";
    // The pot is a singleton, so its item would otherwise stay set for later tests.
    pot.qvopsItem.reset();
}

}  // namespace
