// The race entry texts the rooms exchange: each kind writes its keys in its fixed order and
// reads leniently (an absent or mistyped field keeps its default), and a standings row wraps an
// entry with its player's id.
#include <gtest/gtest.h>

#include <string>

#include "rankings/RankingEntries.h"

namespace {
// Checks the race entries by their exact text, so a renamed, added or moved key fails a
// comparison. Text dumps what ToJson gives, and the expected keys are not in alphabetical order,
// so ToJson has to keep the order of insertion, which a plain nlohmann object would not. The
// reading test goes the other way, through FromJson and, for a whole row, Parse.
template <class Info>
std::string Text(const Info& i) {
    return i.ToJson().dump();
}

TEST(RankingEntryText, EachKindWritesItsKeysInItsOrder) {
    MinerRankingInfo miner;
    miner.goldCount = 12;
    miner.name = "Ana";
    miner.headPortraitId = 3;
    miner.nameIndex = 4;
    miner.headFrameId = 5;
    EXPECT_EQ(Text(miner), R"({"goldCount":12,"name":"Ana","headPortraitId":3,"nameIndex":4,"headFrameId":5})");

    SeaMissionRankingInfo sea;
    sea.levelCount = 7;
    sea.name = "Bo";
    sea.headPortraitId = 1;
    sea.nameIndex = 2;
    // This value needs more than 32 bits, so the field has to hold it and write it whole.
    sea.time = 1780315200123;
    sea.headFrameId = 9;
    EXPECT_EQ(Text(sea),
              R"({"levelCount":7,"name":"Bo","headPortraitId":1,"nameIndex":2,"time":1780315200123,"headFrameId":9})");

    StarRankingInfo star;
    star.count = 30;
    star.name = "Cy";
    star.headPortraitId = 6;
    star.nameIndex = 0;
    star.headFrameId = 2;
    EXPECT_EQ(Text(star), R"({"count":30,"name":"Cy","headPortraitId":6,"nameIndex":0,"headFrameId":2})");

    RankingRow<StarRankingInfo> row{star, "p1"};
    EXPECT_EQ(row.ToText(), R"({"info":{"count":30,"name":"Cy","headPortraitId":6,"nameIndex":0,"headFrameId":2},"playerId":"p1"})");
}

TEST(RankingEntryText, ReadingTakesEachFieldAndKeepsDefaultsForMistypedOnes) {
    const auto sea = SeaMissionRankingInfo::FromJson(nlohmann::json::parse(
        R"({"levelCount":7,"name":"Bo","headPortraitId":1,"nameIndex":2,"time":1780315200123,"headFrameId":9})"));
    EXPECT_EQ(Text(sea),
              R"({"levelCount":7,"name":"Bo","headPortraitId":1,"nameIndex":2,"time":1780315200123,"headFrameId":9})");
    // Nothing is converted: the text "12" does not become 12, nor 3.5 a 3. Each bad field falls
    // back alone, while nameIndex and headFrameId beside them are still read.
    const auto miner = MinerRankingInfo::FromJson(
        nlohmann::json::parse(R"({"goldCount":"12","name":5,"headPortraitId":3.5,"nameIndex":4,"headFrameId":5})"));
    EXPECT_EQ(miner.goldCount, 0);
    EXPECT_EQ(miner.name, "");
    EXPECT_EQ(miner.headPortraitId, 0);
    EXPECT_EQ(miner.nameIndex, 4);
    EXPECT_EQ(miner.headFrameId, 5);
    const auto star = StarRankingInfo::FromJson(nlohmann::json::parse(R"({"count":30,"name":"Cy","headFrameId":[1]})"));
    EXPECT_EQ(star.count, 30);
    EXPECT_EQ(star.name, "Cy");
    EXPECT_EQ(star.headFrameId, 0);
    // The bad time comes first and does not stop levelCount after it from being read.
    const auto sea2 = SeaMissionRankingInfo::FromJson(nlohmann::json::parse(R"({"time":"late","levelCount":3})"));
    EXPECT_EQ(sea2.time, 0);
    EXPECT_EQ(sea2.levelCount, 3);

    // Fields absent inside info do not spoil the row, but one without playerId is refused as a
    // whole.
    const auto row = RankingRow<MinerRankingInfo>::Parse(R"({"info":{"goldCount":4,"name":"Di"},"playerId":"p2"})");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->info.goldCount, 4);
    EXPECT_EQ(row->info.name, "Di");
    EXPECT_EQ(row->playerId, "p2");
    EXPECT_FALSE(RankingRow<MinerRankingInfo>::Parse(R"({"info":{"goldCount":4}})")) << "no player id";
}
}  // namespace
