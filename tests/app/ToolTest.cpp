// General tools: granting reward arrays (and refusing bad ones), digests, minute counts, gifts.
#include "DataMgrTest.h"
#include "app/BaseConfig.h"
#include "app/QVCResGetFrom.h"
#include "core/Tool.h"
#include "core/UtilsGift.h"
#include "platform/engine/Engine.h"
#include "platform/store/Sprites.h"

namespace {

// Checks the helpers that decode flat number arrays and format text and times. Rewards come as
// triples of asset type, flag and amount, where flag 1 makes the amount a time in seconds; the
// fixture's errors list shows how many entries were refused.
class ToolTest : public DataFixture {};

TEST_F(ToolTest, AddResGrantsCoinsAndUnlimitedLives) {
    AssetData::SetNowForTests(1'700'000'000);
    // Read as three triples: 50 coins, which bring 500 to 550, then 3600 seconds of unlimited
    // lives, then type 300, whose amount 2 is stored as an id in nameIds.
    Tool::AddRes({1, 0, 50, 0, 1, 3600, 300, 0, 2}, QVCResGetFrom::dailyLogin);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Coin).count(), 550);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Life).GetSurplusUnlimitedTime(), 3600);
    EXPECT_EQ(DataMgrBase<TreasureDataMgr>::Instance()->nameIds, std::vector<int>{2});
    EXPECT_TRUE(errors.empty());
}

TEST_F(ToolTest, AddResSkipsBadRewardsAndGrantsNothingElseInstead) {
    int coins = AssetDataMgr::GetAssetData(AssetType::Coin).count();
    // Four whole triples and a tail of two numbers: the three bad ones and the tail log one error
    // each, and the good one after them is still granted.
    Tool::AddRes({5, 0, 10,    // unknown asset type
                  1, 2, 10,    // flag neither 0 nor 1
                  1, 0, -100,  // negative amount
                  12, 0, 1,    // a good one
                  1, 0},       // incomplete
                 QVCResGetFrom::level);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Coin).count(), coins);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Hammer).count(), 3);
    EXPECT_EQ(errors.size(), 4u);
}

TEST_F(ToolTest, TextAndNumberHelpers) {
    EXPECT_EQ(Tool::MD5Encrypt("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_TRUE(Tool::IsChest(AssetType::Chest_3));
    EXPECT_FALSE(Tool::IsChest(AssetType::GainBallClip));
    struct Case {
        int64_t s, up, down;
    };
    // The _U form rounds up and _B rounds down, but a started first minute counts as 1 in both;
    // 150 seconds give 3 and 2.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{60, 1, 1}, Case{61, 2, 1}, Case{150, 3, 2}}) {
        EXPECT_EQ(Tool::GetMinuteBySecond_U(c.s), c.up) << c.s;
        EXPECT_EQ(Tool::GetMinuteBySecond_B(c.s), c.down) << c.s;
    }
    EXPECT_EQ(Tool::GetDataByStap(90000), "1 Day");
    EXPECT_EQ(Tool::GetDataByStap(3720), "01:02");
    EXPECT_EQ(Tool::GetJsonStr({{"a", "1"}, {"b", "x"}}), "{\"a\":\"1\",\"b\":\"x\"}");
    EXPECT_EQ(Tool::GetTimeStamp(1970, 1, 2), 86400);
    plat::PublisherSdk::SetTimeKnown(false);
    EXPECT_EQ(Tool::GetTimeStr(nullptr, true), "00:00");
}

TEST_F(ToolTest, GiftsReadInPairsAndTriples) {
    WriteData("Configs/GiftConfig.json", R"([{"id": 10200, "rewards": [1, 0, 100, 0, 1, 1800]}])");
    std::vector<std::pair<int, int>> pairs;
    UtilsGift::AnalyzeGift({1, 10, 4, 2, 9}, pairs);
    // The fifth number, 9, has no partner and is dropped.
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 10}, {4, 2}}));
    auto items = UtilsGift::AnalyzeGift(10200);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[1].isTime);
    EXPECT_EQ(items[1].value, 1800);
}

}  // namespace
