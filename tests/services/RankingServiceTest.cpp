/*
 * Runs the real ranking client against a real ranking service on a fresh database and checks what
 * players would see. The helpers Commit, Fetch, Join and Room turn the callback interface into
 * plain calls: each starts a request, waits in testsvc::Drain and returns what the callback left
 * behind. The tests cover rank order, cached top lists, room placement, finished periods and a
 * restart. The last test goes round the client and posts hand-made requests, to see which are
 * refused and with which status. The client is a singleton, so the fixture resets it and points it
 * at its own service before each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "platform/engine/Component.h"
#include "platform/net/Md5.h"
#include "rankinglist.pb.h"
#include "services/ranking/QVRURLConfig.h"
#include "services/ranking/QVRWebRequestMgr.h"
#include "services/ranking/SignTools.h"
#include "services/ranking/VEVozudARU.h"

namespace pb = com::corvane::rankinglist::r;
using Opt = std::optional<std::string>;

namespace {

class RankingAgainstService : public ::testing::Test {
protected:
    // Settings is static because it is called here, before any member has been constructed.
    RankingAgainstService() : service(testsvc::FreshDbPath("ranking"), Settings()) {}
    static ranking::RankingSettings Settings() {
        ranking::RankingSettings s;
        // Small enough that a fourth player overflows a room; the join and history tests count on
        // 3.
        s.roomSize = 3;
        // The last two ids are used by the refusal test, which puts them in the request header.
        s.bundles = {"com.test.balls", "com.test.ballz", "com.other.game"};
        return s;
    }
    void SetUp() override {
        QVRWebRequestMgr::ResetInstance();
        Use(service);
        VEVozudARU::Instance().Init("com.test.balls", "p0", "DE");
        VEVozudARU::Instance().setMonBehaviour(&runner);
    }
    void TearDown() override { QVRWebRequestMgr::ResetInstance(); }
    // The client has one base URL at a time, so a test that starts another service must switch to
    // it, and back when done.
    void Use(testsvc::RankingService& s) { QVRURLConfig::SetBaseUrl(s.BaseUrl()); }

    bool Commit(const std::string& user, std::vector<int32_t> scores, const std::string& info,
                const std::string& ranking = "world.player.ranking") {
        // Stays false if the callback never runs. The lambda holds a reference to this local, so
        // Drain has to finish before the return.
        bool ok = false;
        VEVozudARU::Instance().CommitRankingScore(user, ranking, scores, info,
                                                  [&](bool s, int, const Opt&) { ok = s; });
        EXPECT_TRUE(testsvc::Drain());
        return ok;
    }
    // Both ends are inclusive places counted from 0: Fetch(1, 2) gives the second and third
    // entries.
    std::vector<QVRankingInfo> Fetch(int start, int end,
                                     const std::string& ranking = "world.player.ranking") {
        std::vector<QVRankingInfo> out;
        VEVozudARU::Instance().FetchRanking(ranking, start, end,
                                            [&](bool ok, int, const Opt&, const auto& list) {
                                                EXPECT_TRUE(ok);
                                                // A success may come without a list; the result is
                                                // then simply empty.
                                                if (list) out = *list;
                                            });
        EXPECT_TRUE(testsvc::Drain());
        return out;
    }
    struct JoinResult {
        bool ok = false;
        int code = 0;
        Opt room;
    };
    // An empty room lets the service choose one. Calls that keep the default end time and activity
    // join the same period, so they compete for the same rooms.
    JoinResult Join(const std::string& user, const std::string& info, const std::string& room = "",
                    int64_t endTime = 2000000000, int64_t score = 0, const std::string& activity = "league") {
        JoinResult r;
        VEVozudARU::Instance().JoinActivity(user, 1, activity, 1, endTime, info, 0, room, score, "",
                                            [&](bool ok, int code, const Opt&, const Opt& roomId) {
                                                r = {ok, code, roomId};
                                            });
        EXPECT_TRUE(testsvc::Drain());
        return r;
    }
    // Asks under "league", the activity Join uses by default. The ok flag is ignored because the
    // tests also ask for a room that does not exist; pass code to see the result.
    std::vector<QVActivtyRoomInfo> Room(const std::string& room, int* code = nullptr) {
        std::vector<QVActivtyRoomInfo> out;
        VEVozudARU::Instance().FetchActivityRoom("league", room,
                                                 [&](bool, int c, const Opt&, const auto& list) {
                                                     if (code) *code = c;
                                                     if (list) out = *list;
                                                 });
        EXPECT_TRUE(testsvc::Drain());
        return out;
    }

    testsvc::RankingService service;
    plat::Component runner;
};

std::vector<std::string> Users(const std::vector<QVRankingInfo>& list) {
    std::vector<std::string> out;
    for (auto& e : list) out.push_back(e.user_id);
    return out;
}

TEST_F(RankingAgainstService, CommitThenFetchInRankOrder) {
    ASSERT_TRUE(Commit("a", {10, 1}, "{\"name\":\"A\"}"));
    ASSERT_TRUE(Commit("b", {30}, "{\"name\":\"B\"}"));
    ASSERT_TRUE(Commit("c", {10, 5}, "{\"name\":\"C\"}"));
    ASSERT_TRUE(Commit("", {20}, "{\"name\":\"me\"}")) << "the default user id is used";
    // -1 is sent as 4294967295, the largest unsigned score, which is why "a" moves to first place;
    // line by line the rest is 30, 20 and {10, 5}.
    ASSERT_TRUE(Commit("a", {-1}, "{\"name\":\"A2\"}")) << "a new commit replaces the entry";
    auto all = Fetch(0, 1000);
    EXPECT_EQ(Users(all), (std::vector<std::string>{"a", "b", "p0", "c"}));
    EXPECT_EQ(all[0].scores, std::vector<int32_t>{-1});
    EXPECT_EQ(all[0].extends_info, "{\"name\":\"A2\"}");
    EXPECT_EQ(Users(Fetch(1, 2)), (std::vector<std::string>{"b", "p0"}));
    // A window past the last entry is a success with nothing in it, since Fetch itself expects ok.
    EXPECT_TRUE(Fetch(10, 20).empty());

    // The country board is kept per region.
    ASSERT_TRUE(Commit("de1", {5}, "{}", "country.player.ranking"));
    // The ranking id stays the same and only the region changes, so "de1" must be missing from the
    // list fetched below.
    VEVozudARU::Instance().setUserGeo("FR");
    ASSERT_TRUE(Commit("fr1", {7}, "{}", "country.player.ranking"));
    EXPECT_EQ(Users(Fetch(0, 1000, "country.player.ranking")), (std::vector<std::string>{"fr1"}));
}

// Top lists are answered from a cached encoding; every change that reaches them must show.
TEST_F(RankingAgainstService, CachedTopListFollowsEveryChange) {
    ASSERT_TRUE(Commit("a", {10}, "A"));
    ASSERT_TRUE(Commit("b", {20}, "B"));
    EXPECT_EQ(Users(Fetch(0, 1000)), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(Users(Fetch(0, 1000)), (std::vector<std::string>{"b", "a"})) << "the cached answer";
    // The list is shorter than the window asked for, so even a new last entry has to replace the
    // cached answer.
    ASSERT_TRUE(Commit("c", {5}, "C"));
    EXPECT_EQ(Users(Fetch(0, 1000)), (std::vector<std::string>{"b", "a", "c"})) << "a new last place";
    // Score and place stay the same; a cache that watched the order alone would keep serving the
    // old text.
    ASSERT_TRUE(Commit("a", {10}, "A2"));
    auto list = Fetch(0, 1000);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].extends_info, "A2") << "same place, new text";
    EXPECT_EQ(Users(Fetch(1, 1)), (std::vector<std::string>{"a"}));
}

// The kept pages never take more than their byte bound, however many windows are asked for,
// and what is answered from them stays right.
TEST_F(RankingAgainstService, KeptPagesStayWithinTheirByteBound) {
    auto settings = Settings();
    settings.pageCacheBytes = 4096;
    testsvc::RankingService small(testsvc::FreshDbPath("ranking-cache"), settings);
    Use(small);
    std::vector<std::string> order;
    for (int i = 0; i < 10; ++i) {
        const std::string user = "u" + std::to_string(i);
        // The scores fall from 100 to 91, so rank order equals the order of insertion. Each text
        // is 100 bytes, so pages differ clearly in size.
        ASSERT_TRUE(Commit(user, {100 - i}, std::string(100, 'a' + i)));
        order.push_back(user);
    }
    // The 55 windows hold 220 entries between them, at least 22000 bytes of text against a bound
    // of 4096, so pages have to be dropped along the way. The second round asks for them again,
    // kept or not.
    for (int round = 0; round < 2; ++round)
        for (int start = 0; start < 10; ++start)
            for (int end = start; end < 10; ++end) {
                auto page = Fetch(start, end);
                // The + 1 turns the inclusive end place into the exclusive end of the iterator
                // range.
                ASSERT_EQ(Users(page),
                          std::vector<std::string>(order.begin() + start, order.begin() + end + 1));
                ASSERT_LE(small.app().CachedPageBytes(), 4096u) << start << ".." << end;
            }
    // Without this, a cache that stored nothing would pass the bound check.
    EXPECT_GT(small.app().CachedPageBytes(), 0u) << "pages are still kept";

    settings.pageCacheBytes = 100;  // smaller than any page: nothing is kept, all is answered
    testsvc::RankingService none(testsvc::FreshDbPath("ranking-nocache"), settings);
    Use(none);
    ASSERT_TRUE(Commit("a", {1}, std::string(200, 'x')));
    EXPECT_EQ(Fetch(0, 10).size(), 1u);
    EXPECT_EQ(Fetch(0, 10).size(), 1u);
    EXPECT_EQ(none.app().CachedPageBytes(), 0u);
    // The two extra services stop when the test returns, so the client goes back to the fixture's
    // own.
    Use(service);
}

TEST_F(RankingAgainstService, JoinPlacesPlayersInBoundedRoomsAndUpdates) {
    auto a = Join("a", "{\"s\":1}");
    ASSERT_TRUE(a.ok);
    ASSERT_TRUE(a.room);
    EXPECT_EQ(a.code, 200);
    EXPECT_EQ(Join("a", "{\"s\":2}").room, a.room) << "a player keeps its room for the period";
    EXPECT_EQ(Join("b", "{}").room, a.room);
    EXPECT_EQ(Join("c", "{}").room, a.room);
    auto d = Join("d", "{}");
    ASSERT_TRUE(d.room);
    EXPECT_NE(d.room, a.room) << "the room holds 3";

    // The room is full, but "b" is already a member, so naming it updates the entry and takes no
    // new place.
    auto upd = Join("b", "{\"s\":9}", *a.room);
    EXPECT_EQ(upd.room, a.room);
    auto members = Room(*a.room);
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].user_id, "a");
    // The text is from the second join of "a", so joining again also updated the entry.
    EXPECT_EQ(members[0].extends_info, "{\"s\":2}");
    EXPECT_EQ(members[1].extends_info, "{\"s\":9}");

    // Unlike "b" above, "e" is not a member, and naming a full room is refused rather than
    // answered with another room.
    auto full = Join("e", "{}", *a.room);
    EXPECT_FALSE(full.ok);
    EXPECT_EQ(full.code, ranking::RankingServer::kJoinRefused);
    auto unknown = Join("e", "{}", "no-such-room");
    EXPECT_EQ(unknown.code, ranking::RankingServer::kJoinRefused);
    int code = 0;
    EXPECT_TRUE(Room("no-such-room", &code).empty());
    EXPECT_EQ(code, ranking::RankingServer::kJoinRefused);
}

TEST_F(RankingAgainstService, TopHistoryListsFinishedPeriodsOldestFirst) {
    // At 5000 the periods ending at 1000 and 3000 are over, while the one ending at 9000 is still
    // running and has to stay out of the result.
    service.app().SetClock([] { return int64_t(5000); });
    Join("a", "{\"p\":\"a1\"}", "", 1000, 10);
    Join("b", "{\"p\":\"b1\"}", "", 1000, 30);
    Join("c", "{\"p\":\"c1\"}", "", 1000, 20);
    Join("d", "{\"p\":\"d1\"}", "", 1000, 40);  // second room of the same period
    // The same player with another end time belongs to another period and so appears in both.
    Join("a", "{\"p\":\"a2\"}", "", 3000, 5);
    Join("z", "{\"p\":\"running\"}", "", 9000, 99);
    std::optional<std::vector<QVHistoryRankingInfo>> got;
    VEVozudARU::Instance().FetchActivityHistoryTop("league", [&](bool ok, int, const Opt&, const auto& list) {
        EXPECT_TRUE(ok);
        got = list;
    });
    ASSERT_TRUE(testsvc::Drain());
    ASSERT_TRUE(got);
    ASSERT_EQ(got->size(), 2u);
    EXPECT_EQ((*got)[0].end_time, 1000);
    // The three best of the period across both of its rooms: 40 from the second room, then 30 and
    // 20 from the first. The 10 of "a" no longer fits.
    EXPECT_EQ((*got)[0].player_list,
              (std::vector<std::string>{"{\"p\":\"d1\"}", "{\"p\":\"b1\"}", "{\"p\":\"c1\"}"}));
    EXPECT_EQ((*got)[1].end_time, 3000);
    EXPECT_EQ((*got)[1].player_list, (std::vector<std::string>{"{\"p\":\"a2\"}"}));
}

TEST_F(RankingAgainstService, DataSurvivesARestart) {
    ASSERT_TRUE(Commit("a", {10}, "{\"keep\":1}"));
    auto room = Join("a", "{\"r\":1}").room;
    ASSERT_TRUE(room);
    service.Restart();
    // Takes the base URL afresh, so the client follows the service to wherever it listens after
    // the restart.
    Use(service);
    auto list = Fetch(0, 1000);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].extends_info, "{\"keep\":1}");
    auto members = Room(*room);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].extends_info, "{\"r\":1}");
    // The membership itself was stored: "a" gets its old room without naming it.
    EXPECT_EQ(Join("a", "{}").room, room);
}

// Raw POSTs that skip the client, as an impostor or a broken peer would send them.
TEST_F(RankingAgainstService, UnsignedAndMalformedRequestsAreRefused) {
    pb::FetchRankingReq req;
    req.set_bundle_id("com.test.balls");
    req.set_ranking_id("world.player.ranking");
    req.set_end(10);
    std::string plain = req.SerializeAsString();
    const std::string nonce = SignTools::NewNonce();
    auto post = [&](std::string body, std::vector<std::pair<std::string, std::string>> headers) {
        plat::HttpRequest r;
        r.url = service.BaseUrl() + "v1/r/fetch";
        r.body = std::move(body);
        r.headers = std::move(headers);
        // Stays -1 if no response arrives, which matches none of the expected statuses.
        long status = -1;
        plat::HttpClient::Instance().Send(r, [&](const plat::HttpResponse& resp) { status = resp.status; });
        EXPECT_TRUE(testsvc::Drain());
        return status;
    };
    // Signs whatever it is given correctly, so a refusal comes from a check other than the
    // signature.
    auto signedPost = [&](std::string scrambled, std::string bid = "com.test.balls", bool gzip = false) {
        std::vector<std::pair<std::string, std::string>> h = {
            {"x-ass-bid", bid}, {"x-ass-nid", nonce}, {"x-ass-sn", plat::Md5::Hex(scrambled + nonce)}};
        if (gzip) h.emplace_back("content-encoding", "gzip");
        return post(scrambled, h);
    };
    std::string good = plain;
    SignTools::simple_xor(good, "com.test.balls");
    // The baseline: the same helper gets 200 for a proper request, so the refusals below are due
    // to what each one changes.
    EXPECT_EQ(signedPost(good), 200);
    EXPECT_EQ(post(good, {{"x-ass-bid", "com.test.balls"}, {"x-ass-nid", nonce}}), 401) << "unsigned";
    EXPECT_EQ(
        post(good,
             {{"x-ass-bid", "com.test.balls"}, {"x-ass-nid", nonce}, {"x-ass-sn", std::string(32, 'a')}}),
        401)
        << "wrong signature";
    std::string tampered = good;
    // Flips a single bit, while the signature sent is still the one made for the unchanged body.
    tampered[0] ^= 1;
    EXPECT_EQ(post(tampered, {{"x-ass-bid", "com.test.balls"},
                              {"x-ass-nid", nonce},
                              {"x-ass-sn", plat::Md5::Hex(good + nonce)}}),
              401)
        << "body changed after signing";
    EXPECT_EQ(signedPost(std::string("\xff\xff\xff\xff", 4)), 400) << "not a message";
    // The signature is valid, but XOR with the wrong key leaves bytes that are no message, hence
    // 400 and not 401.
    EXPECT_EQ(signedPost(good, "com.other.game"), 400) << "scrambled with another key";
    std::string other = plain;
    // Scrambled with the key that the header names, so it decodes properly; the bundle id inside
    // is still "com.test.balls", and that mismatch gives 403.
    SignTools::simple_xor(other, "com.test.ballz");
    EXPECT_EQ(signedPost(other, "com.test.ballz"), 403) << "header and body name different bundles";
    EXPECT_EQ(signedPost(good, "com.test.balls", true), 400) << "marked gzip but is not";
    // 307200 bytes, correctly signed, so the size is what decides the answer.
    EXPECT_EQ(signedPost(std::string(300 * 1024, 'x')), 413) << "body above the limit";
}

}  // namespace
