// The game's SDK facade and bridges: rewarded videos through nodes, price texts of the shop
// table, analytics tables, the cloud copy of saves.
#include "DataMgrTest.h"
#include "app/Cloud.h"
#include "app/QVCOPSNode.h"
#include "app/QuvaneSDK.h"
#include "app/SDKPort.h"

namespace {

// Runs the game's SDK calls against the platform's test publisher: rewarded videos, price texts,
// cloud copies of saves and analytics events. Init comes before the video, price and cloud calls,
// and the tests read the effect from callbacks, staged data or logged events. Only v_getCoin has
// an item in the remote table, so the other video node serves as the failing case.
class SdkTest : public DataFixture {
protected:
    void WriteTables() override {
        DataFixture::WriteTables();
        WriteData("Configs/ShopConfig.json",
                  R"([{"id": 1, "usd": 4.99, "rmb": 30}, {"id": 2, "usd": 9.99, "rmb": 68}])");
        WriteData("RemoteItems.json", R"({"nodes": {"v_getCoin": [{"ID": "vc", "ACTION": "video"}]}})");
    }
    // Steps the engine by hand, since a video reports its result some frames after the call.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) plat::Engine::Tick();
    }
};

TEST_F(SdkTest, VideoThroughANodeReportsOnceAndANodeWithoutItemFailsAtOnce) {
    QuvaneSDK::Init("f0");
    std::vector<bool> results;
    SDKPort::AdVideoShow(QVCOPSNode::v_getLife, [&](bool ok) { results.push_back(ok); });
    // No frame has run yet, so the failure came back within the call itself.
    EXPECT_EQ(results, std::vector<bool>{false});
    SDKPort::AdVideoShow(QVCOPSNode::v_getCoin, [&](bool ok) { results.push_back(ok); });
    Frames(3);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    // A null callback has to be tolerated on the failing path too.
    SDKPort::AdVideoShow("v_getLife", nullptr);  // no callback, no item: nothing to report
    SDKPort::AdVideoActionShow(QVCOPSNode::v_getCoin);
    EXPECT_FALSE(QuvaneSDK::GetOPSItem(QVCOPSNode::v_getCoin)->IsFirstShow());
}

TEST_F(SdkTest, PriceTextsComeFromTheShopTable) {
    QuvaneSDK::Init("");
    EXPECT_EQ(QuvaneSDK::IapGetPrice("9.99", "inApp").price, "US$9.99");
    // The language is set after the reset and before the next Init, so that Init sees it.
    plat::PublisherSdk::Reset();
    plat::PublisherSdk::SetDeviceLanguage("zh-cn");
    QuvaneSDK::Init("");
    // The dollar price is the key to the row: 4.99 finds the row with rmb 30, shown with two
    // decimals for a Chinese device.
    EXPECT_EQ(QuvaneSDK::IapGetPrice("4.99", "inApp").price, "\u00a530.00");
    auto split = QuvaneSDK::GetPriceSplit("US$9.99");
    EXPECT_EQ(split[0], "US$");
    EXPECT_EQ(split[1], "9.99");
}

TEST_F(SdkTest, SavesAreStagedForTheCloudAndUploadedTogether) {
    QuvaneSDK::Init("f0,f1");
    DataMgrBase<PlayerDataMgr>::Instance()->login = 3;
    TypeEventSystem::Send(EventType::SaveDataMgr{});
    // Staged saves do not count as stored cloud data until they are uploaded.
    EXPECT_EQ(QuvaneSDK::CAGetStoredData().size(), 0u);
    ASSERT_EQ(plat::PublisherSdk::CloudStaged().count("f0"), 1u);
    EXPECT_EQ(plat::PublisherSdk::CloudStaged().at("f0"), plat::KeyValueStore::GetString("f0"));
    QuvaneSDK::CAUpload();
    EXPECT_TRUE(std::filesystem::exists(userDir / "cloud_archive" / "f0.txt"));
    // The settled status is the SDK's own record: kept once saved, as a reload shows.
    QuvaneSDK::CASetStatus(2);
    QuvaneSDK::UserSave();
    // This change is not followed by a save, so the reload drops it and the saved 2 returns.
    QuvaneSDK::CASetStatus(0);
    Cloud::Instance().ClearDataMgr();
    EXPECT_EQ(QuvaneSDK::CAGetStatus(), 2);
}

TEST_F(SdkTest, AnalyticsEventTableCarriesNodeAndValue) {
    QuvaneSDK::SetSceneTag("lvTopic_jungle");
    QuvaneSDK::Event("Passport", "123+null+ok");
    // The tag stays in force until replaced, so it is cleared for later events; the one already
    // sent keeps the tag it had.
    QuvaneSDK::SetSceneTag("");
    auto e = Events("event");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0]["event_node"], "Passport");
    EXPECT_EQ(e[0]["event_value"], "123+null+ok");
    EXPECT_EQ(e[0]["bd"], "lvTopic_jungle");
    EXPECT_EQ(QVCName(QVCOPSNode::push_returnReward), "push_returnReward");
    EXPECT_EQ(QVCName(QVCOPSNode::pop_lvStart), "pop_lvStart");
    // Pins the number itself: adding an enumerator ahead of it would shift the value and fail
    // here.
    EXPECT_EQ(static_cast<int>(QVCOPSNode::ps_challenge), 131);
}

}  // namespace
