// The game's bridge to its services (LumatraSdkTool) and the weekly and league records it feeds,
// against ranking-service in this process: standings order and merging, the shared join-then-read
// flow with its guards, the league's end when the room loses the player, and the hall of fame.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "app/LevelDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/ServerManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/KeyValueStore.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/WeeklyRankingDataMgr.h"
#include "services/LumatraSdkTool.h"
#include "services/ranking/QVRURLConfig.h"
#include "services/ranking/QVRWebRequestMgr.h"
#include "services/ranking/VEVozudARU.h"

namespace {
namespace fs = std::filesystem;
using Room = std::optional<LumatraSdkTool::RoomMap>;
using Opt = std::optional<std::string>;

// Fixture for the tests of this class. The ranking service starts in the constructor, so its port
// is known when SetUp points the client at it. The game side is a set of process-wide singletons
// that outlive a test, so both SetUp and TearDown reset them. Answers arrive only while the HTTP
// client is being run, which is why the tests start a query, call Drain() and then look at the
// result.
class ServiceBridge : public ::testing::Test {
protected:
    ServiceBridge() : service(testsvc::FreshDbPath("bridge"), Settings()) {}
    // Static because it runs in the constructor's initializer list. The bundle must equal the one
    // SetUp passes to Init, since the service refuses commits from bundles it was not configured
    // with.
    static ranking::RankingSettings Settings() {
        ranking::RankingSettings s;
        s.bundles = {"com.test.balls"};
        return s;
    }
    // The order counts: the emptied folder becomes the data path and the store is unloaded before
    // Reload(), so the records are not filled from an earlier test's folder. The base URL comes
    // last, after the request manager has been reset.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        user = fs::path(TEST_TMP_DIR) / ("bridge-" + std::string(info->name()));
        fs::remove_all(user);
        fs::create_directories(user);
        plat::Application::SetPersistentDataPath(user.string());
        plat::KeyValueStore::Unload();
        plat::PublisherSdk::Reset();
        // The same id goes to Init below. The league room lists the player under it, while the
        // weekly room uses the digest of the backend user id.
        plat::PublisherSdk::SetAttribution("attribution_id", "me");
        Reload();
        QVRWebRequestMgr::ResetInstance();
        VEVozudARU::Instance().Init("com.test.balls", "me", "DE");
        VEVozudARU::Instance().setMonBehaviour(&runner);
        QVRURLConfig::SetBaseUrl(service.BaseUrl());
    }
    // The service is still running here, because it stops when the fixture's members are
    // destroyed. Reload() comes before the data path is cleared.
    void TearDown() override {
        Reload();
        QVRWebRequestMgr::ResetInstance();
        plat::PublisherSdk::Reset();
        plat::Application::SetPersistentDataPath("");
    }
    static void Reload() {
        LumatraSdkTool::ResetForTests();
        ServerManager::ResetInstance();
        WeeklyRankingDataMgr::ReloadData();
        RankingDataInfoMgr::ReloadData();
        LevelDataMgr::ReloadData();
        PlayerDataMgr::ReloadData();
    }
    // Joins `user` directly (as another player's game would); the room id.
    std::string JoinAs(const std::string& who, const std::string& activity, int64_t endTime,
                       const std::string& entry, int64_t score = 0) {
        // Stays none when the join is refused or unanswered, and then comes back as an empty
        // string. Callers check for that before they use the id.
        Opt room;
        // The callback writes to a local variable, so the request has to be drained before this
        // method returns.
        VEVozudARU::Instance().JoinActivity(who, 0, activity, 1, endTime, entry, 0, "", score, "",
                                            [&](bool, int, const Opt&, const Opt& r) { room = r; });
        EXPECT_TRUE(testsvc::Drain());
        return room.value_or("");
    }

    // Declared first and therefore destroyed last, so the server is still there while the other
    // members go. Its destructor also removes the database files.
    testsvc::RankingService service;
    plat::Component runner;
    fs::path user;
};

// Fills in just the id and the count, which is enough for the sort cases.
WeeklyRankingInfoAndId Row(const std::string& id, int count) {
    WeeklyRankingInfoAndId r;
    r.playerId = id;
    r.info.count = count;
    return r;
}

std::vector<std::string> Ids(const std::vector<WeeklyRankingInfoAndId>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.playerId);
    return out;
}

// With counts a=1, b=3 and c=2 the order is b, c, a. When a and b both have 2, the earlier list
// decides, and b stood first there. A player missing from the earlier list has no place to keep
// and goes behind the equal one who has.
TEST_F(ServiceBridge, WeeklyStandingsSortByScoreAndKeepTheOldOrderOfTies) {
    struct Case {
        const char* name;
        std::vector<WeeklyRankingInfoAndId> rows, old;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"higher first", {Row("a", 1), Row("b", 3), Row("c", 2)}, {}, {"b", "c", "a"}},
        {"ties keep the old order", {Row("a", 2), Row("b", 2)}, {Row("b", 5), Row("a", 1)}, {"b", "a"}},
        {"a newcomer goes after a known tie",
         {Row("new", 2), Row("known", 2)},
         {Row("known", 2)},
         {"known", "new"}},
    };
    for (const auto& c : cases) {
        // Sort works in place and the cases are const, so it gets a copy.
        auto rows = c.rows;
        WeeklyRankingDataMgr::Sort(rows, c.old);
        EXPECT_EQ(Ids(rows), c.want) << c.name;
    }
}

// Ranks count from 0. The local count of 4 replaces the 1 the server holds, which gives x=9, me=4,
// y=2 and rank 1. When z=8 joins, the player drops to rank 2, but maxRank stays at 1.
TEST_F(ServiceBridge, AWeeklyAnswerMergesWithTheLocalScoreAndSetsTheBestPlaceOnce) {
    WeeklyRankingDataMgr* w = WeeklyRankingDataMgr::Instance();
    const std::string me = WeeklyRankingDataMgr::MemberKey(PlayerDataMgr::Instance()->lumatraUserId());
    EXPECT_EQ(me.size(), 32u);
    // Set before the first merge, so that the local score and the server's score differ when they
    // meet.
    w->SetCount(4);
    ASSERT_TRUE(
        w->Merge({{me, R"({"count":1,"name":"old"})"}, {"x", R"({"count":9})"}, {"y", R"({"count":2})"}}));
    EXPECT_EQ(Ids(w->severRankingInfos()), (std::vector<std::string>{"x", me, "y"}));
    EXPECT_EQ(w->severRankingInfos()[1].info.count, 4) << "the local score wins";
    EXPECT_EQ(w->maxRank, 1) << "the first answer sets the best place";
    EXPECT_EQ(w->curRank(), 1);
    // The player's own entry is now an empty object. The row still lands between z=8 and y=2, so
    // its count comes from the local score.
    ASSERT_TRUE(
        w->Merge({{me, "{}"}, {"x", R"({"count":9})"}, {"y", R"({"count":2})"}, {"z", R"({"count":8})"}}));
    EXPECT_EQ(w->curRank(), 2);
    EXPECT_EQ(w->maxRank, 1) << "later answers leave it";
    // One broken entry (anyone can add a member to the room) is skipped; the other rows stay.
    EXPECT_TRUE(w->Merge({{me, "{}"}, {"x", "not json"}, {"y", R"({"count":2})"}, {"z", R"({"count":8})"}}));
    EXPECT_EQ(Ids(w->severRankingInfos()), (std::vector<std::string>{"z", me, "y"}));
    // Back to the four rows the rest of the test plays with.
    ASSERT_TRUE(
        w->Merge({{me, "{}"}, {"x", R"({"count":9})"}, {"y", R"({"count":2})"}, {"z", R"({"count":8})"}}));
    EXPECT_EQ(w->severRankingInfos().size(), 4u);

    // The id is set by hand so that the test can see whether a state change clears it.
    w->groupId = "room";
    w->SetIsExpire(0);
    w->SetIsExpire(0);
    EXPECT_EQ(w->groupId, "room") << "writing the same state changes nothing";
    // Moving to state 2 drops everything tied to the group: its id, the rows, the count and the
    // best place, which returns to -1.
    w->SetIsExpire(2);
    EXPECT_TRUE(w->groupId.empty());
    EXPECT_TRUE(w->severRankingInfos().empty());
    EXPECT_EQ(w->count(), 0);
    EXPECT_EQ(w->maxRank, -1);
}

// The weekly room is joined once under the backend user id, read back keyed by its digest, and
// holds the won levels uploaded after it; before the network clock is known nothing is sent.
TEST_F(ServiceBridge, TheWeeklyRoomIsJoinedOnceAndTakesTheUploads) {
    plat::PublisherSdk::SetTimeKnown(false);
    // Starts as an engaged, empty map. The check below can therefore pass only if the callback ran
    // and delivered none.
    Room got = LumatraSdkTool::RoomMap{};
    LumatraSdkTool::WeeklyGroupQuery([&](const Room& r) { got = r; });
    EXPECT_FALSE(got) << "answered at once with nothing";
    EXPECT_EQ(plat::HttpClient::Instance().InFlight(), 0u);
    plat::PublisherSdk::SetTimeKnown(true);

    WeeklyRankingDataMgr* w = WeeklyRankingDataMgr::Instance();
    int answers = 0;
    // Adds 1 for a successful answer and 0 for a failed one, so the value 1 below means exactly
    // one success.
    w->UpdateRankingsData([&](bool ok) { answers += ok; });
    // A call made while the first is outstanding is dropped without its callback being run.
    w->UpdateRankingsData([&](bool) { ADD_FAILURE() << "a query is outstanding"; });
    ASSERT_TRUE(testsvc::Drain());
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(w->isExpire(), 0);
    ASSERT_FALSE(w->groupId.empty());
    // The player is alone in the room, so the rank is 0, the first place.
    EXPECT_EQ(w->curRank(), 0);

    // A won level: the count is uploaded into the held room.
    w->SetCount(w->count() + 1);
    LumatraSdkTool::WeeklySaveData();
    ASSERT_TRUE(testsvc::Drain());
    // Refreshes without a callback. One row afterwards shows that the upload went to the player's
    // existing entry and added no second member.
    w->UpdateRankingsData(nullptr);
    ASSERT_TRUE(testsvc::Drain());
    ASSERT_EQ(w->severRankingInfos().size(), 1u);
    // -1 tells a missing or unexpected answer apart from a stored count of 0.
    int stored = -1;
    // Asks the service itself, because the local table shows the local score and would read 1 even
    // if the upload had been lost.
    VEVozudARU::Instance().FetchActivityRoom(
        WeeklyRankingDataMgr::ActivityId(), w->groupId, [&](bool, int, const Opt&, const auto& list) {
            if (list && list->size() == 1)
                stored = WeeklyRankingInfo::FromJson(nlohmann::json::parse((*list)[0].extends_info)).count;
        });
    ASSERT_TRUE(testsvc::Drain());
    EXPECT_EQ(stored, 1);
}

// The shared flow joins once per activity however often it is asked in one frame, stores the
// room, and reads the room; a room that no longer lists the player ends the league with its
// feathers banked.
TEST_F(ServiceBridge, TheLeagueJoinsOnceAndEndsWhenTheRoomLosesThePlayer) {
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    LevelDataMgr* ld = LevelDataMgr::Instance();
    // A running league with an end time far in the future, so that the query joins a room and does
    // not find the league over.
    league->isExpire = 0;
    league->leagueEndTime = 4000000000;
    ld->cupCount = 12;
    std::vector<Room> answers;
    LumatraSdkTool::LeagueGroupQuery([&](const Room& r) { answers.push_back(r); });
    LumatraSdkTool::LeagueGroupQuery([&](const Room& r) { answers.push_back(r); });
    // The first query is still waiting for its join, so answers[0] belongs to the second call and
    // answers[1] to the first.
    ASSERT_EQ(answers.size(), 1u) << "the second query reports at once";
    EXPECT_FALSE(answers[0]);
    ASSERT_TRUE(testsvc::Drain());
    ASSERT_EQ(answers.size(), 2u);
    ASSERT_TRUE(answers[1]);
    ASSERT_EQ(answers[1]->count("me"), 1u);
    auto entry = nlohmann::json::parse(answers[1]->at("me"));
    // The entry carries the cup count less one: 12 gives 11 feathers.
    EXPECT_EQ(entry["featherCount"], 11);
    EXPECT_FALSE(league->groupId.empty());

    // Refreshing fills the table with the room, the player's row placed by feathers.
    bool refreshed = false;
    league->UpdateLeagueRankingsData([&](bool ok) { refreshed = ok; });
    ASSERT_TRUE(testsvc::Drain());
    EXPECT_TRUE(refreshed);
    ASSERT_EQ(league->leagueRankings.size(), 1u);
    EXPECT_EQ(league->GetLeagueRankingIndex(), 0);

    // A room of other players only.
    league->groupId = JoinAs("other", RankingDataInfoMgr::ActivityId(), 3000000000, "{}");
    ASSERT_FALSE(league->groupId.empty());
    Room lost = LumatraSdkTool::RoomMap{};
    LumatraSdkTool::LeagueGroupQuery([&](const Room& r) { lost = r; });
    ASSERT_TRUE(testsvc::Drain());
    EXPECT_FALSE(lost);
    EXPECT_EQ(league->isExpire, 2);
    EXPECT_TRUE(league->groupId.empty());
    // The 11 feathers (12 less one) are added to the total and, being the first result, are also
    // the maximum. The cup count goes back to its starting value of 1.
    EXPECT_EQ(league->leagueCupTotalCount, 11);
    EXPECT_EQ(league->leagueCupMaxCount, 11);
    EXPECT_EQ(ld->cupCount, 1);
    EXPECT_EQ(ld->RoundLevel, 1);
}

TEST_F(ServiceBridge, TheHallOfFameListsTheLastRoundFirstAndTopListsWithoutEntriesAreNone) {
    // Starts as an engaged, empty list, so that none can be told from a callback that never ran.
    std::optional<std::vector<QVRankingInfo>> top = std::vector<QVRankingInfo>{};
    LumatraSdkTool::GetTopInfo(true, [&](const auto& list) { top = list; });
    ASSERT_TRUE(testsvc::Drain());
    EXPECT_FALSE(top) << "an empty board reaches the caller as none";

    // Three finished rounds, A oldest.
    int64_t end = 1000000;
    for (const char* name : {"A", "B", "C"}) {
        PlayerLeaderboardInfo p;
        p.name = name;
        ASSERT_FALSE(
            JoinAs(std::string("u") + name, RankingDataInfoMgr::ActivityId(), end, p.ToText(), 5).empty());
        end += 1000;
    }
    std::vector<std::string> names;
    bool answered = false;
    // The answer is a list of rounds, each a list of rows. With one player per round, the
    // flattened names show the order of the rounds.
    LumatraSdkTool::HallOfFameQuery([&](const auto& rounds) {
        answered = rounds.has_value();
        if (rounds)
            for (const auto& round : *rounds)
                for (const auto& row : round) names.push_back(row.info.name);
    });
    ASSERT_TRUE(testsvc::Drain());
    ASSERT_TRUE(answered);
    EXPECT_EQ(names, (std::vector<std::string>{"C", "B", "A"}));
    // Of the codes tried here, 802 is the one that counts as a server error.
    EXPECT_TRUE(LumatraSdkTool::IsSeverError(802));
    for (int code : {801, 803, 850, 852, 854, 855, 857})
        EXPECT_FALSE(LumatraSdkTool::IsSeverError(code)) << code;
}

}  // namespace
