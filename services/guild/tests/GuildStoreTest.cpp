// What guild-service keeps: a chat line is acknowledged only once stored, guild scores come from
// the members, and old messages are pruned.
#include <gtest/gtest.h>

#include "GuildWire.h"
#include "services/guild/GuildService.h"
#include "services/guild/GuildStore.h"

namespace {

using namespace guildwire;

// The same two connections are used with writes failing and then working, so the test also shows
// that a refused line does not end either connection.
TEST(GuildStore, ALineThatCannotBeStoredIsNeverAcknowledgedOrRelayed) {
    gsvc::GuildService service;
    std::string error;
    ASSERT_TRUE(service.StartForTests(FreshDb("writefail"), error)) << error;
    const int port = service.httpPort();
    const std::string guild = CreateGuild(port, "owner", "Disk");
    SyncUser(port, "mate");
    gp::GuildJoinRequest j;
    j.set_user_id("mate"), j.set_guild_id(guild);
    ASSERT_EQ(Post(port, "/v2/guild/join", j).status, 200);
    Chat owner(service.chatPort()), mate(service.chatPort());
    owner.SignIn("owner", guild);
    mate.SignIn("mate", guild);
    ASSERT_TRUE(owner.Heartbeat());
    ASSERT_TRUE(mate.Heartbeat());

    // Switched on after the join and the sign-ins, so the chat line is the first thing sent while
    // writes fail.
    service.store().FailWritesForTests(true);
    ASSERT_TRUE(owner.SendLine("owner", guild, "lost", "hello"));
    gp::Package pkg;
    // Silence can only be shown by waiting it out. The mate's wait can be shorter, because a
    // relayed line would have had the owner's 500 ms to arrive as well.
    EXPECT_FALSE(owner.Expect(5, pkg, 500)) << "acknowledged a line the store refused";
    EXPECT_FALSE(mate.Expect(4, pkg, 200)) << "relayed a line the store refused";

    service.store().FailWritesForTests(false);
    ASSERT_TRUE(owner.SendLine("owner", guild, "kept", "hello again"));
    // Expect returns the first acknowledgement it meets, so a late one for "lost" would be caught
    // by the mid check below.
    ASSERT_TRUE(owner.Expect(5, pkg, 3000));
    gp::MessageReply r;
    r.ParseFromString(pkg.data());
    EXPECT_EQ(r.mid(), "kept");
    ASSERT_TRUE(mate.Expect(4, pkg, 3000));
    // The listing comes from the service over HTTP and shows that the refused line was not stored
    // later, once writes worked again.
    auto stored = ListMessages(port, guild);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].mid(), "kept");
    service.Stop();
}

TEST(GuildStore, GuildScoresAreTheSumOfTheirMembersAndOrderTheRanking) {
    gsvc::GuildService service;
    std::string error;
    ASSERT_TRUE(service.StartForTests(FreshDb("scores"), error)) << error;
    const int port = service.httpPort();
    // Created first, but with the smaller total.
    const std::string small = CreateGuild(port, "s1", "Small");
    const std::string big = CreateGuild(port, "b1", "Big");
    SyncUser(port, "b2");
    gp::GuildJoinRequest j;
    j.set_user_id("b2"), j.set_guild_id(big);
    ASSERT_EQ(Post(port, "/v2/guild/join", j).status, 200);
    // The assertion inside leaves just this lambda when it fails; the test itself goes on to the
    // ranking.
    auto score = [&](const std::string& user, int64_t s) {
        gp::GuildModifyUserRequest u;
        u.set_user_id(user), u.set_score(s), u.set_extended_info("{}");
        ASSERT_EQ(Post(port, "/v2/guild/user/update", u).status, 200);
    };
    // Small has 100 and Big has 60 + 70 = 130. No member of Big reaches 100 alone, so ranking by
    // the owner's or the best member's score would put Small first and fail the test.
    score("s1", 100);
    score("b1", 60);
    score("b2", 70);

    gp::GuildRankingReq rq;
    rq.set_ranking_id("world"), rq.set_start_index(0), rq.set_end_index(9);
    gp::GuildRankingResp ranking;
    ASSERT_TRUE(ranking.ParseFromString(Post(port, "/v2/guild/ranking", rq).body));
    ASSERT_EQ(ranking.list_size(), 2);
    EXPECT_EQ(ranking.list(0).id(), big);
    EXPECT_EQ(ranking.list(0).score(), 130);
    EXPECT_EQ(ranking.list(0).count(), 2u);
    EXPECT_EQ(ranking.list(1).id(), small);
    EXPECT_EQ(ranking.list(1).score(), 100);

    // A member who leaves takes the score along.
    gp::GuildQuitRequest q;
    // The owner b1 stays, so the guild lives on with 130 - 70 = 60.
    q.set_user_id("b2"), q.set_guild_id(big);
    ASSERT_EQ(Post(port, "/v2/guild/quit", q).status, 200);
    gp::GuildGetInfoRequest info;
    info.set_guild_id(big);
    gp::GuildInfo g;
    ASSERT_TRUE(g.ParseFromString(Post(port, "/v2/guild/info", info).body));
    EXPECT_EQ(g.score(), 60);
    service.Stop();
}

TEST(GuildStore, MessagesOlderThanTheRetentionArePruned) {
    const std::string db = FreshDb("prune");
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // In 64 bits because 40 days are 3,456,000,000 ms, more than a 32-bit integer holds.
    const int64_t day = 86400 * 1000;
    {
        // The first store lives in its own block, so it is destroyed before the same file is
        // opened again with another retention.
        gsvc::GuildStore store;
        std::string error;
        ASSERT_TRUE(store.Open(db, error, {.syncFull = false, .messageDays = 0})) << error;
        // The ages lie on either side of the 30 days used for the second opening.
        for (auto [mid, age] : {std::pair{"old", 40 * day}, std::pair{"recent", 2 * day}}) {
            gp::Message m;
            m.set_mid(mid), m.set_tid("g"), m.set_guild_id("g"), m.set_type(2), m.set_content("{}");
            m.set_ctime(static_cast<uint64_t>(now - age));
            ASSERT_TRUE(store.InsertMessage(m));
            // Each request also gets a help record, with 5 wanted and 0 received, so that the
            // pruning of both kinds of data can be checked.
            ASSERT_TRUE(store.AddHelp(mid, "g", "asker", 5, 0));
        }
        EXPECT_EQ(store.ListMessages("g", {2}, 0).size(), 2u) << "0 days keeps everything";
    }
    gsvc::GuildStore store;
    std::string error;
    // Nothing is called between this opening and the listing, so the old message has to be gone by
    // the first read.
    ASSERT_TRUE(store.Open(db, error, {.syncFull = false, .messageDays = 30})) << error;
    auto left = store.ListMessages("g", {2}, 0);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].mid(), "recent");
    EXPECT_EQ(store.TakeHelp("old", "g", "helper", 1), 0) << "the pruned request's progress is gone too";
    // The recent request still lacks 5, so the one life offered is taken in full; this shows that
    // the 0 above comes from pruning and not from TakeHelp refusing in general.
    EXPECT_EQ(store.TakeHelp("recent", "g", "helper", 1), 1);
}

}  // namespace
