// The player's ranking profile and league record on first use: a new profile's name and avatar,
// the one-off seed of a record of the kind older installs kept, and the own row following renames.
#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/KeyValueStore.h"
#include "rankings/RankingDataInfoMgr.h"

namespace {
// Loads the league manager from chosen saved records and checks what loading fills in, seeds and
// keeps. Load resets the manager, stores a record if one is given and asks for the instance again;
// with nullptr it reads whatever is already stored, which is how the tests see what Save wrote.
// Each test goes on with the pointer that its latest Load returned.
class LeagueRecordTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // The own row is told from the rivals by this id, so it is set before a test loads the
        // manager.
        plat::PublisherSdk::SetAttribution("attribution_id", "0123456789abcdef0123456789abcdef");
    }
    void TearDown() override {
        // Resets the manager so that a renamed profile or a seeded list does not carry over into
        // the next test.
        DataMgrBase<RankingDataInfoMgr>::ReloadData();
        HomeFixture::TearDown();
    }
    // The manager as loaded from a saved record (none: a new install).
    static RankingDataInfoMgr* Load(const nlohmann::json* saved) {
        DataMgrBase<RankingDataInfoMgr>::ReloadData();
        // The record must be stored between the reset and Instance(), since the manager takes it
        // up when it is next created.
        if (saved) plat::KeyValueStore::SetString("g1", saved->dump());
        return RankingDataInfoMgr::Instance();
    }
};

TEST_F(LeagueRecordTest, ANewProfileGetsAPlayerNameAndAnAvatarThatAreKept) {
    RankingDataInfoMgr* m = Load(nullptr);
    ASSERT_NE(m, nullptr);
    // "Player" takes 6 of the 12 characters, which leaves six digits; the search below starts at
    // index 6 to cover just those.
    ASSERT_EQ(m->UseName.size(), 12u) << m->UseName;
    EXPECT_EQ(m->UseName.rfind("Player", 0), 0u);
    EXPECT_EQ(m->UseName.find_first_not_of("0123456789", 6), std::string::npos) << m->UseName;
    EXPECT_GE(m->headIconId, 7);
    EXPECT_LE(m->headIconId, 13);
    EXPECT_TRUE(m->leagueRankings.empty()) << "a new install is not seeded";
    EXPECT_EQ(m->isExpire, 2);
    // Copied by value, because the second Load replaces the manager that m points to.
    const std::string name = m->UseName;
    const int head = m->headIconId;
    m->Save();
    RankingDataInfoMgr* again = Load(nullptr);
    EXPECT_EQ(again->UseName, name);
    EXPECT_EQ(again->headIconId, head);
}

TEST_F(LeagueRecordTest, AnOldRecordIsSeededOnceWithTheRivalsAndTheOwnRowAsAFinishedRound) {
    nlohmann::json old = {
        {"UseName", "Ballmaster"}, {"headIconId", 9}, {"RankReward", false}, {"isExpire", 2}};
    RankingDataInfoMgr* m = Load(&old);
    EXPECT_TRUE(m->RankReward);
    EXPECT_EQ(m->isExpire, 1);
    // 19 rivals and the own row make 20.
    ASSERT_EQ(m->leagueRankings.size(), 20u);
    const auto& rivals = RankingDataInfoMgr::SeedRivals();
    ASSERT_EQ(rivals.size(), 19u);
    // rival advances only on rows that are not the player's, so the own row may stand anywhere
    // while the rivals must keep the order of the seed list.
    int rival = 0, own = 0;
    for (const auto& row : m->leagueRankings) {
        if (row.playerId == QuvaneSDK::GetAttributionId()) {
            ++own;
            EXPECT_EQ(row.info.name, "Ballmaster");
            continue;
        }
        EXPECT_TRUE(row.playerId.empty());
        EXPECT_EQ(row.info.featherCount, rivals[static_cast<size_t>(rival)].second);
        EXPECT_EQ(row.info.name, rivals[static_cast<size_t>(rival)].first);
        ++rival;
    }
    EXPECT_EQ(own, 1);
    EXPECT_EQ(rivals.front().second, 397);
    EXPECT_EQ(rivals.back().second, 66);
    EXPECT_EQ(m->UseName, "Ballmaster") << "a named profile keeps its name";
    EXPECT_EQ(m->headIconId, 9);

    // Saved and loaded again: seeded no more.
    m->leagueRankings.pop_back();
    m->Save();
    // One row was removed from the 20 before saving, so 19 shows that the list came back as stored
    // and was not filled again.
    EXPECT_EQ(Load(nullptr)->leagueRankings.size(), 19u);
}

TEST_F(LeagueRecordTest, TheOwnRowFollowsARenameAndTheNameColourAtOnce) {
    nlohmann::json old = {{"UseName", "Ballmaster"}, {"RankReward", false}};
    RankingDataInfoMgr* m = Load(&old);
    const int at = m->GetLeagueRankingIndex();
    // A negative index would turn into a huge one in the size_t casts below, so the test stops
    // here.
    ASSERT_GE(at, 0);
    m->UseName = "Chainbreaker";
    // The event carries no name, so UseName has to be changed before it is sent.
    TypeEventSystem::Send(EventType::ChangeName{});
    EXPECT_EQ(m->leagueRankings[static_cast<size_t>(at)].info.name, "Chainbreaker");
    // A value written by hand, which the event must replace with the current colour index.
    m->leagueRankings[static_cast<size_t>(at)].info.nameIndex = 7;
    TypeEventSystem::Send(EventType::ChangePossPartState{});
    EXPECT_EQ(m->leagueRankings[static_cast<size_t>(at)].info.nameIndex,
              TreasureDataMgr::Instance()->GetNameColorIndex());
    // Rivals are never renamed.
    for (size_t i = 0; i < m->leagueRankings.size(); ++i)
        if (static_cast<int>(i) != at) EXPECT_NE(m->leagueRankings[i].info.name, "Chainbreaker");
}
}  // namespace
