// The rules guild-service keeps for lives and guild lists: collected gifts leave the list,
// recommendations page over eligible guilds only, lives are bounded, and refused joins answer
// the code the game's join screen reads.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GuildWire.h"
#include "services/guild/GuildService.h"
#include "services/guild/GuildStore.h"

namespace {

using namespace guildwire;

// "prefix" + number (written so, GCC 12 warns wrongly about the inlined literal concatenation).
std::string Name(const char* prefix, int i) {
    std::string s(prefix);
    s += std::to_string(i);
    return s;
}

// Each test runs against its own in-process service and its own database, and the helpers go
// through HTTP, so the tests see what a client would see.
class GuildRules : public ::testing::Test {
protected:
    // The database is named after the running test, so no test in this fixture finds guilds or
    // gifts left by another. A failed start is a fatal failure here, and GoogleTest then skips the
    // test body.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(service.StartForTests(
            FreshDb(::testing::UnitTest::GetInstance()->current_test_info()->name()), error))
            << error;
        // The service has its port only once it has started, so no helper may run before this
        // line.
        port = service.httpPort();
    }
    void TearDown() override { service.Stop(); }

    // A guild of `owner` with the given join type and minimum level; its id.
    std::string Guild(const std::string& owner, uint32_t type, uint32_t minLevel, uint32_t ownerLevel = 100) {
        // The default owner level of 100 lies above each minimum level used in these tests, the
        // highest being 80.
        SyncUser(port, owner, ownerLevel);
        gp::GuildCreateRequest r;
        r.set_user_id(owner), r.set_name(owner + " team"), r.set_type(type), r.set_level(minLevel);
        gp::GuildCreateResponse resp;
        auto reply = Post(port, "/v2/guild/create", r);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a refusal the caller goes on with whatever id the body gave,
        // normally an empty one.
        EXPECT_EQ(reply.status, 200);
        resp.ParseFromString(reply.body);
        return resp.guild_id();
    }
    // The bare status is handed back so that a test can compare refusals such as 810 as well as
    // successes.
    int Join(const std::string& user, const std::string& guild) {
        gp::GuildJoinRequest j;
        j.set_user_id(user), j.set_guild_id(guild);
        return Post(port, "/v2/guild/join", j).status;
    }
    // The number of lives travels inside the JSON content, not in a message field. It is 64 bits
    // wide here so that a value like 5000000000 reaches the service uncut.
    int SendGift(const std::string& from, const std::string& to, const std::string& guild,
                 const std::string& mid, int64_t count) {
        gp::Message m;
        m.set_mid(mid), m.set_fid(from), m.set_tid(to), m.set_guild_id(guild), m.set_type(111);
        m.set_content(nlohmann::json{{"type", 0}, {"count", count}, {"fname", from}}.dump(2));
        return Post(port, "/v2/guild/message/send", m).status;
    }
    // The parse result is not looked at: a failed request has an empty body and reads as an empty
    // list, so callers must compare with the number of gifts they expect.
    std::vector<gp::Message> Gifts(const std::string& user) {
        gp::MessageGetRequest r;
        r.set_tid(user), r.add_type(111);
        gp::MessageListResponse resp;
        resp.ParseFromString(Post(port, "/v2/guild/message/list", r).body);
        return {resp.list().begin(), resp.list().end()};
    }

    gsvc::GuildService service;
    int port = 0;
};

TEST_F(GuildRules, ACollectedGiftIsGoneFromTheList) {
    const std::string guild = Guild("asker", 1, 1);
    SyncUser(port, "giver");
    ASSERT_EQ(Join("giver", guild), 200);
    // Two gifts, so that the test can tell removing one gift from emptying the whole list.
    ASSERT_EQ(SendGift("giver", "asker", guild, "gift-1", 1), 200);
    ASSERT_EQ(SendGift("giver", "asker", guild, "gift-2", 1), 200);
    ASSERT_EQ(Gifts("asker").size(), 2u);

    gp::MessageHandleRequest del;
    // The same request is posted three times, and between the first two only the user id changes.
    // The step from 403 to 200 therefore comes from who is asking.
    del.set_message_id("gift-1"), del.set_user_id("giver"), del.set_action(4);
    EXPECT_EQ(Post(port, "/v2/guild/message/handle", del).status, 403) << "only the receiver deletes a gift";
    del.set_user_id("asker");
    EXPECT_EQ(Post(port, "/v2/guild/message/handle", del).status, 200);
    auto left = Gifts("asker");
    ASSERT_EQ(left.size(), 1u) << "a deleted gift must not be listed (and paid) again";
    EXPECT_EQ(left[0].mid(), "gift-2");
    // Post gives this call a fresh nid, so the service sees a new request for a missing gift and
    // not a repeat of the one before.
    EXPECT_EQ(Post(port, "/v2/guild/message/handle", del).status, 404) << "deleting twice finds nothing";
}

TEST_F(GuildRules, RecommendationsPageOverTheGuildsThePlayerMayJoin) {
    // Ranked first (bigger scores) but out of reach: a high minimum level, or full.
    for (int i = 0; i < 4; ++i) {
        // These four guilds get scores 1000 to 1003 and ask for level 80, while the seeker below
        // has level 10.
        const std::string owner = Name("high", i);
        Guild(owner, 1, 80);
        gp::GuildModifyUserRequest score;
        score.set_user_id(owner), score.set_score(1000 + i);
        ASSERT_EQ(Post(port, "/v2/guild/user/update", score).status, 200);
    }
    const std::string full = Guild("fullowner", 1, 1);
    // Starts at 1 because the owner already fills one place, so kCapacity - 1 joins make the guild
    // exactly full.
    for (uint32_t i = 1; i < gsvc::GuildStore::kCapacity; ++i) {
        const std::string user = Name("member", static_cast<int>(i));
        SyncUser(port, user);
        ASSERT_EQ(Join(user, full), 200);
    }
    gp::GuildModifyUserRequest score;
    // A guild's score is the sum of its members' scores, so 5000 for the owner puts the full guild
    // ahead of the four high-level ones.
    score.set_user_id("fullowner"), score.set_score(5000);
    ASSERT_EQ(Post(port, "/v2/guild/user/update", score).status, 200);
    std::set<std::string> open;
    // Level 5 is within reach of the seeker's level 10, and the ids are kept to check which guilds
    // come back.
    for (int i = 0; i < 4; ++i) open.insert(Guild(Name("open", i), 1, 5));

    struct Case {
        uint32_t index, number;
        size_t expected;
    };
    // Pages count from 1. Four open guilds in pages of 3 give 3, then 1, then 0, and a page of 10
    // gives all 4. If the service cut pages before leaving out unreachable guilds, page 1 of 3
    // would hold the full guild and two high-level ones, and come back empty.
    for (const Case c : {Case{1, 3, 3}, Case{2, 3, 1}, Case{3, 3, 0}, Case{1, 10, 4}}) {
        SCOPED_TRACE(testing::Message() << "page " << c.index << " of " << c.number);
        gp::GuildGetRecommondedGuildsRequest r;
        r.set_user_id("seeker"), r.set_level(10), r.set_index(c.index), r.set_number(c.number);
        gp::GuildGetRecommondedGuildsResponse resp;
        auto reply = Post(port, "/v2/guild/list", r);
        ASSERT_EQ(reply.status, 200);
        resp.ParseFromString(reply.body);
        ASSERT_EQ(static_cast<size_t>(resp.guildinfo_size()), c.expected);
        for (auto& g : resp.guildinfo()) EXPECT_TRUE(open.count(g.id())) << g.id();
    }
}

TEST_F(GuildRules, LivesAreBoundedOnRequestsAnswersAndGifts) {
    const std::string guild = Guild("asker", 1, 1);
    SyncUser(port, "giver");
    ASSERT_EQ(Join("giver", guild), 200);
    struct GiftCase {
        int64_t count;
        int status;
    };
    int n = 0;
    // The accepted range is 1 to 8, tested at both ends and just outside them with 0 and 9. The
    // last count does not even fit in 32 bits. Each gift has its own mid, g0 to g6, so no refusal
    // can be put down to a repeated id.
    for (const GiftCase c : {GiftCase{1, 200}, GiftCase{8, 200}, GiftCase{0, 400}, GiftCase{-3, 400},
                             GiftCase{9, 400}, GiftCase{1000000, 400}, GiftCase{5000000000, 400}})
        EXPECT_EQ(SendGift("giver", "asker", guild, Name("g", n++), c.count), c.status) << c.count;
    // Just the gifts of 1 and 8 were kept; a refused gift must not show up in the list either.
    EXPECT_EQ(Gifts("asker").size(), 2u);

    Chat asker(service.chatPort()), giver(service.chatPort());
    asker.SignIn("asker", guild);
    giver.SignIn("giver", guild);
    // SignIn does not wait for an answer. The heartbeat follows it on the same connection, so its
    // reply shows that the service has read past the sign-in.
    ASSERT_TRUE(asker.Heartbeat());
    ASSERT_TRUE(giver.Heartbeat());
    // Sends a request for lives as a type 2 line and tells whether its acknowledgement, package
    // type 5, came back. A refusal shows as silence, so each refused case takes the full 1500 ms.
    auto request = [&](const std::string& mid, int64_t target, int64_t received) {
        asker.SendLine("asker", guild, mid,
                       nlohmann::json{{"type", 0}, {"target", target}, {"received", received}}.dump(2), 2);
        gp::Package pkg;
        return asker.Expect(5, pkg, 1500);
    };
    EXPECT_FALSE(request("huge", 2000000000, 0)) << "a request for two billion lives is refused";
    EXPECT_FALSE(request("zero", 0, 0));
    EXPECT_FALSE(request("overfull", 5, 6));
    // 8 is the largest target accepted here, and the answers below refer to this request by its
    // mid.
    ASSERT_TRUE(request("fine", 8, 0));

    // The count is read from the message relayed to the asker, not from what the giver sent, which
    // makes the capping visible. A result of -1 means that nothing was relayed in time.
    auto answer = [&](const std::string& mid, int64_t count) {
        giver.SendLine("giver", guild, mid,
                       nlohmann::json{{"messageId", "fine"}, {"count", count}, {"fname", "giver"}}.dump(2),
                       110);
        gp::Package pkg;
        if (!asker.Expect(4, pkg, 1500)) return int64_t{-1};
        gp::Message m;
        m.ParseFromString(pkg.data());
        return nlohmann::json::parse(m.content())["count"].get<int64_t>();
    };
    EXPECT_EQ(answer("a1", 1000000), -1) << "an answer of a million lives is refused";
    EXPECT_EQ(answer("a2", 3), 3);
    // The request wanted 8 and the answer before gave 3, so 5 are lacking and the offered 8 is cut
    // to 5.
    EXPECT_EQ(answer("a3", 8), 5) << "capped at what the request still lacks";
}

TEST_F(GuildRules, RefusedJoinsAnswerTheRefusalCode) {
    // Type 2 guilds take applications while type 1 guilds are joined directly. The minimum level
    // is 1 here, so level cannot be the reason for the refusal.
    const std::string byApplication = Guild("app", 2, 1);
    const std::string highLevel = Guild("high", 1, 50);
    SyncUser(port, "low", 10);
    EXPECT_EQ(Join("low", byApplication), 810) << "a guild that takes applications";
    EXPECT_EQ(Join("low", highLevel), 810) << "below the minimum level";

    const std::string appHigh = Guild("apphigh", 2, 50);
    gp::Message apply;
    // An application is a type 108 message addressed to the guild itself. This guild does take
    // applications, so the refusal comes from level 10 being below 50.
    apply.set_mid("apply-1"), apply.set_fid("low"), apply.set_tid(appHigh), apply.set_guild_id(appHigh);
    apply.set_type(108), apply.set_content("{}");
    EXPECT_EQ(Post(port, "/v2/guild/message/send", apply).status, 810) << "an application below the level";
}

}  // namespace
