// guild-service as it runs in production: the real binary on loopback ports, stopped with
// signals, short of file descriptors, under concurrent joins and hostile chat clients.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <set>

#include "GuildWire.h"
#include "services/guild/GuildOptions.h"

namespace {

using namespace guildwire;

// "prefix" + number (written so, GCC 12 warns wrongly about the inlined literal concatenation).
std::string Name(const char* prefix, int i) {
    std::string s(prefix);
    s += std::to_string(i);
    return s;
}

// A guild with its president signed in to the chat room.
struct Room {
    std::string owner = "owner", guild;
    std::unique_ptr<Chat> chat;
};

// The guild has to exist before the sign-in, because SignIn takes the id that CreateGuild
// returned. The returned Room owns the chat connection, so the president stays connected for as
// long as the caller keeps the Room.
Room OpenRoom(Process& p, const std::string& name = "Room") {
    Room r;
    r.guild = CreateGuild(p.httpPort(), r.owner, name);
    r.chat = std::make_unique<Chat>(p.chatPort());
    r.chat->SignIn(r.owner, r.guild);
    return r;
}

// Runs the whole sequence once per signal on a fresh database: send lines, collect
// acknowledgements, signal the service, then start a second process on the same database and look
// for every acknowledged mid in it.
TEST(GuildProcess, StopsCleanlyOnEitherSignalAndKeepsEveryAcknowledgedLine) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        const std::string db = FreshDb("stop");
        std::set<std::string> acked;
        std::string guild;
        {
            // The inner block ends this process before the second one opens the same database. The
            // Room is declared after the Process, so its connection is closed first.
            Process p(db);
            ASSERT_GT(p.httpPort(), 0);
            Room room = OpenRoom(p);
            guild = room.guild;
            ASSERT_FALSE(guild.empty());
            ASSERT_TRUE(room.chat->Heartbeat());
            // 400 lines go out but only 100 acknowledgements are awaited before the signal, so up
            // to 300 can still be outstanding when it arrives.
            for (int i = 0; i < 400; ++i)
                ASSERT_TRUE(room.chat->SendLine(room.owner, guild, Name("m", i), Name("line ", i)));
            // Stop while lines are still arriving; every acknowledgement that gets out counts.
            gp::Package pkg;
            // Package type 5 carries a MessageReply whose mid names the acknowledged line. The
            // size is tested first, so no further package is taken once 100 mids are in, and a set
            // counts a repeated mid once.
            while (acked.size() < 100 && room.chat->Expect(5, pkg, 3000)) {
                gp::MessageReply r;
                r.ParseFromString(pkg.data());
                acked.insert(r.mid());
            }
            ::kill(p.pid(), sig);
            // Drains what the service still sends after the signal, until the connection closes or
            // nothing comes in time. Other package types can be mixed in and are passed over.
            while (room.chat->Next(pkg, 5000) == Chat::Got::Package)
                if (pkg.type() == 5) {
                    gp::MessageReply r;
                    r.ParseFromString(pkg.data());
                    acked.insert(r.mid());
                }
            EXPECT_EQ(p.StopWith(sig), 0) << "the signal must stop the service, not kill it";
            EXPECT_NE(p.Output().find("guild-service stopped"), std::string::npos) << p.Output();
        }
        // Without this floor, a run that collected no acknowledgements would pass the loop below
        // without checking anything.
        EXPECT_GE(acked.size(), 100u);
        Process again(db);
        std::set<std::string> stored;
        for (auto& m : ListMessages(again.httpPort(), guild)) stored.insert(m.mid());
        // The check goes one way only: a stored line whose acknowledgement never reached the
        // client is allowed, an acknowledged line that is not stored is a failure.
        for (auto& mid : acked) EXPECT_TRUE(stored.count(mid)) << "acknowledged " << mid << " but lost";
        EXPECT_EQ(again.StopWith(SIGTERM), 0);
    }
}

TEST(GuildProcess, ChatKeepsAcceptingAfterTheDescriptorsRanOut) {
    Process p(FreshDb("fds"), {.extra = {}, .maxFiles = 48});
    ASSERT_GT(p.chatPort(), 0);
    // The president connects before the flood and so already holds a descriptor when they run out.
    Room room = OpenRoom(p);
    ASSERT_TRUE(room.chat->Heartbeat());
    {
        // Far more connections than descriptors: the ones past the limit are closed, not left hanging.
        std::vector<std::unique_ptr<Chat>> flood;
        // The vector keeps all 80 connections open together against a limit of 48 descriptors.
        // Leaving the block closes them, which is what frees descriptors for the late clients.
        for (int i = 0; i < 80; ++i) flood.push_back(std::make_unique<Chat>(p.chatPort()));
        size_t closed = 0;
        for (auto& c : flood) {
            gp::Package pkg;
            if (c->Next(pkg, 50) == Chat::Got::Closed) ++closed;
        }
        // Only a lower bound is asked for, since the service also spends descriptors on things
        // other than these chat connections.
        EXPECT_GT(closed, 0u) << "connections past the limit are refused";
        EXPECT_TRUE(room.chat->Heartbeat()) << "a signed-in member is still served";
    }
    // Once descriptors are free again, new members get in.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Each late client is destroyed at the end of its pass, so the three connect one after
    // another.
    for (int i = 0; i < 3; ++i) {
        Chat late(p.chatPort());
        ASSERT_TRUE(late.connected());
        EXPECT_TRUE(late.Heartbeat()) << "connection " << i << " after the exhaustion is not served";
    }
    EXPECT_EQ(p.StopWith(SIGTERM), 0);
}

// Races 60 users for the places in a guild of 50, first by direct joins and then by accepted
// applications. Each half checks both the tally of answers and the member list the service
// reports.
TEST(GuildProcess, ConcurrentJoinsAndAcceptsNeverPassTheCap) {
    Process p(FreshDb("cap"));
    const int port = p.httpPort();
    const std::string open = CreateGuild(port, "boss", "Open", 1);
    const std::string closed = CreateGuild(port, "chief", "Closed", 2);
    ASSERT_FALSE(open.empty());
    ASSERT_FALSE(closed.empty());
    // Users are registered before the threads start, so that the joins alone compete.
    for (int i = 0; i < 60; ++i) SyncUser(port, Name("j", i));
    std::mutex mu;
    std::map<int, int> joins;
    {
        std::vector<std::thread> threads;
        for (int i = 0; i < 60; ++i)
            threads.emplace_back([&, i] {
                gp::GuildJoinRequest r;
                r.set_user_id(Name("j", i)), r.set_guild_id(open);
                const int s = Post(port, "/v2/guild/join", r).status;
                // The lock is taken after the reply is in. Held around Post, it would run the
                // requests one by one and there would be no race to test.
                std::lock_guard l(mu);
                ++joins[s];
            });
        // Joining every thread first is what lets the tallies below be read without the lock.
        for (auto& t : threads) t.join();
    }
    // The president holds the fiftieth place; a retried join that had gone through answers 409.
    EXPECT_EQ(joins[200] + joins[409], 49);
    // 60 attempts less the 49 free places leaves 11 to be refused with 801.
    EXPECT_EQ(joins[801], 11);
    gp::GuildGetMembersRequest mr;
    mr.set_guild_id(open);
    gp::GuildGetMembersResponse members;
    members.ParseFromString(Post(port, "/v2/guild/members", mr).body);
    EXPECT_EQ(members.member_size(), 50);

    // Applications to a guild that takes applications, accepted at once by its president.
    for (int i = 0; i < 60; ++i) {
        const std::string u = Name("a", i);
        SyncUser(port, u);
        gp::Message m;
        // The mid must match the id built again in the accepting threads: for i = 7, "app-" + "a7"
        // here and Name("app-a", 7) there both give "app-a7".
        m.set_mid("app-" + u), m.set_fid(u), m.set_tid(closed), m.set_guild_id(closed), m.set_type(108);
        m.set_content("{}");
        ASSERT_EQ(Post(port, "/v2/guild/message/send", m).status, 200);
    }
    std::map<int, int> statuses;
    {
        std::vector<std::thread> threads;
        for (int i = 0; i < 60; ++i)
            threads.emplace_back([&, i] {
                gp::MessageHandleRequest h;
                h.set_message_id(Name("app-a", i)), h.set_user_id("chief"), h.set_action(2);
                const int s = Post(port, "/v2/guild/message/handle", h).status;
                std::lock_guard l(mu);
                ++statuses[s];
            });
        for (auto& t : threads) t.join();
    }
    std::string seen;
    // Built before the checks below, because operator[] adds a zero entry for a status that never
    // came. 49 plain successes and 11 refusals read "200x49 801x11 ".
    for (auto [s, n] : statuses) seen += std::to_string(s) + "x" + std::to_string(n) + " ";
    // 813 is counted together with 200 as an application that got its place, as 409 is for the
    // joins above.
    EXPECT_EQ(statuses[200] + statuses[813], 49) << seen;
    EXPECT_EQ(statuses[801], 11) << seen;
    mr.set_guild_id(closed);
    // ParseFromString clears the message first, so the 50 members read earlier do not add to this
    // count.
    members.ParseFromString(Post(port, "/v2/guild/members", mr).body);
    EXPECT_EQ(members.member_size(), 50);
    EXPECT_EQ(p.StopWith(SIGTERM), 0);
}

TEST(GuildProcess, ChatLimitsHoldForEveryTypeAndUnknownTypesAreRefused) {
    Process p(FreshDb("limits"));
    Room room = OpenRoom(p);
    ASSERT_TRUE(room.chat->Heartbeat());
    const std::string huge(20000, 'x');
    struct Case {
        const char* mid;
        uint32_t type;
        std::string content;
        // Expected outcome: a taken line must be both acknowledged and stored, any other must be
        // neither.
        bool taken;
    } cases[] = {
        {"text-long", 1, huge, false},
        {"emote-long", 3, huge, false},
        {"help-long", 2, "{\"target\":5,\"pad\":\"" + std::string(5000, 'p') + "\"}", false},
        {"unknown", 7, "hello", false},
        {"system", 100, "{}", false},
        {"text-empty", 1, "", false},
        {"text-ok", 1, std::string(250, 'y'), true},
        {"emote-ok", 3, "smile", true},
        {"help-ok", 2, "{\"target\":5,\"received\":0}", true},
    };
    // Sending has to succeed for the refused cases too; whether the service took a line is judged
    // below from the replies and the stored messages.
    for (auto& c : cases) ASSERT_TRUE(room.chat->SendLine(room.owner, room.guild, c.mid, c.content, c.type));
    std::set<std::string> acked;
    gp::Package pkg;
    // Three is the number of cases marked as taken. A wrongly acknowledged line would fill one of
    // the three places, and its own check below would then fail.
    while (acked.size() < 3 && room.chat->Expect(5, pkg, 3000)) {
        gp::MessageReply r;
        r.ParseFromString(pkg.data());
        acked.insert(r.mid());
    }
    std::set<std::string> stored;
    for (auto& m : ListMessages(p.httpPort(), room.guild)) stored.insert(m.mid());
    for (auto& c : cases) {
        EXPECT_EQ(acked.count(c.mid) == 1, c.taken) << c.mid;
        EXPECT_EQ(stored.count(c.mid) == 1, c.taken) << c.mid;
    }
    EXPECT_EQ(p.StopWith(SIGTERM), 0);
}

TEST(GuildProcess, AClientThatNeverReadsIsDropped) {
    Process p(FreshDb("slow"), {.extra = {"--chat-send-queue-kib", "256"}});
    Room room = OpenRoom(p);
    SyncUser(p.httpPort(), "sleeper");
    gp::GuildJoinRequest j;
    // The sleeper joins the guild before signing in to its room, so that the owner's lines are
    // relayed to it.
    j.set_user_id("sleeper"), j.set_guild_id(room.guild);
    ASSERT_EQ(Post(p.httpPort(), "/v2/guild/join", j).status, 200);
    Chat sleeper(p.chatPort(), 4096);
    ASSERT_TRUE(sleeper.SignIn("sleeper", room.guild));
    ASSERT_TRUE(sleeper.Heartbeat());
    // The sleeper stops reading; the room talks (and reads its acknowledgements) until the
    // sleeper's queue passes the bound.
    const std::string line(240, 'z');
    std::atomic<bool> done{false};
    // Keeps reading the owner's connection while the main thread sends; otherwise the owner would
    // itself become a client that does not read, and the check that only the sleeper is dropped
    // would fail.
    std::thread reader([&] {
        gp::Package pkg;
        while (!done)
            if (room.chat->Next(pkg, 50) == Chat::Got::Closed) break;
    });
    // Bounds the loop, so a service that never drops the sleeper ends in a failed expectation and
    // not in an endless run.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int i = 0; std::chrono::steady_clock::now() < limit; ++i) {
        room.chat->SendLine(room.owner, room.guild, Name("t", i), line);
        // True at i = 499, 999 and so on. A batch is 500 × 240 = 120,000 bytes of text, so several
        // batches are needed to pass 256 KiB.
        if (i % 500 == 499) {
            // The service may still be relaying the backlog: give it time before sending more.
            if (p.WaitOutput("dropping sleeper", 20)) break;
        }
    }
    // The flag must be set before the join, since the reader leaves its loop only on this flag or
    // on a closed connection.
    done = true;
    reader.join();
    EXPECT_TRUE(p.WaitOutput("dropping sleeper", 10000)) << "the slow client must be dropped";
    // What was sent before the drop is still readable; then the connection ends.
    gp::Package pkg;
    Chat::Got got;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The assignment sits in the condition so that got keeps the last result. If the time limit
    // ends the loop, got is still Package and the check below fails, as it does on a time-out.
    while ((got = sleeper.Next(pkg, 2000)) == Chat::Got::Package && std::chrono::steady_clock::now() < end) {
    }
    EXPECT_EQ(got, Chat::Got::Closed) << "the slow client must be dropped";
    EXPECT_EQ(p.Output().find("dropping owner"), std::string::npos) << "only the slow client goes";
    Chat other(p.chatPort());
    EXPECT_TRUE(other.Heartbeat()) << "the others are still served";
    EXPECT_EQ(p.StopWith(SIGTERM), 0);
}

TEST(GuildProcess, HttpSignsEmptyBodiesAnswersHealthAndLogsEachRequest) {
    Process p(FreshDb("http"));
    const int port = p.httpPort();
    httplib::Client c("127.0.0.1", port);
    c.set_keep_alive(false);
    // No body and no signature: refused before anything is decoded.
    auto unsigned_ = c.Post("/v2/guild/info", httplib::Headers{{"x-guild-bid", kKey}, {"x-guild-nid", "n1"}},
                            "", "application/octet-stream");
    ASSERT_TRUE(unsigned_);
    EXPECT_EQ(unsigned_->status, 403);
    auto health = c.Get("/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    gp::GuildGetInfoRequest r;
    r.set_guild_id("secret-guild-name");
    EXPECT_EQ(Post(port, "/v2/guild/info", r).status, 404);
    // Waiting for the log line comes before the snapshot of the output, as the reply can reach the
    // client before the line is captured. The 404 tells this request from the unsigned one, which
    // got 403.
    ASSERT_TRUE(p.WaitOutput("/v2/guild/info 404"));
    const std::string out = p.Output();
    EXPECT_TRUE(std::regex_search(out, std::regex("guild-service \\d{4}-\\d\\d-\\d\\dT[0-9:.]+Z POST "
                                                  "/v2/guild/info 404 [0-9.]+ms")))
        << out;
    EXPECT_NE(out.find("GET /health 200"), std::string::npos) << out;
    // The guild id travelled only in the request body, and the key was sent in a header of the
    // unsigned request, so finding either in the output would mean that part had been logged.
    EXPECT_EQ(out.find("secret-guild-name"), std::string::npos) << "bodies stay out of the log";
    EXPECT_EQ(out.find(kKey), std::string::npos) << "keys stay out of the log";
    EXPECT_EQ(p.StopWith(SIGTERM), 0);
}

TEST(GuildProcess, TakesTheSharedHttpLimits) {
    Process p(FreshDb("limits"), {.extra = {"--max-body-bytes", "2048", "--request-timeout-ms", "2000",
                                            "--workers", "2", "--backlog", "64"},
                                  .maxFiles = 0});
    // A port above 0 shows that the service started with all four options. Of these, only the body
    // limit is then tested by its effect.
    ASSERT_GT(p.httpPort(), 0) << p.Output();
    gp::GuildSyncUserInfoRequest small;
    small.set_user_id("u1"), small.set_name("u1");
    EXPECT_EQ(Post(p.httpPort(), "/v2/guild/user/sync", small).status, 200);
    gp::GuildSyncUserInfoRequest big = small;
    // The copy differs from the accepted request in this field alone, and its 4096 bytes already
    // exceed the limit of 2048.
    big.set_extended_info(std::string(4096, 'x'));
    EXPECT_EQ(Post(p.httpPort(), "/v2/guild/user/sync", big).status, 413) << "the body limit applies";
    EXPECT_EQ(p.StopWith(SIGTERM), 0);
}

TEST(GuildProcess, CommandLineIsCheckedWhole) {
    const std::string exe = Process::Exe();
    // Returns the raw wait status from std::system, not the exit code. Zero still means a clean
    // exit with 0; other values need the wait macros.
    auto run = [&](const std::string& args) {
        // A build that takes a bad line would serve for ever: the time-out ends it (exit 124).
        return std::system(("timeout 5 " + exe + " " + args + " >/dev/null 2>&1").c_str());
    };
    const std::string db = FreshDb("cli");
    EXPECT_EQ(run("--help"), 0);
    std::string usage = gsvc::GuildOptions::Usage();
    for (const char* opt : {"--max-body-bytes", "--request-timeout-ms", "--workers", "--backlog"})
        EXPECT_NE(usage.find(opt), std::string::npos) << opt;
    // Each line breaks one thing, such as trailing letters in a number, a port above 65535, an
    // unknown option, a missing value or a missing --chat-port.
    for (const char* bad :
         {"--http-port 12ab --chat-port 0 --db DB", "--http-port 70000 --chat-port 0 --db DB",
          "--http-port 0 --chat-port -1 --db DB", "--http-port 0 --chat-port 0 --db DB --bogus 1",
          "--http-port 0 --chat-port 0 --db DB --chat-max-connections 0",
          "--http-port 0 --chat-port 0 --db DB --sync sometimes",
          "--http-port 0 --chat-port 0 --db DB --message-days", "--http-port 0 --db DB",
          "--http-port 0 --chat-port 0 --db DB --max-body-bytes 0",
          "--http-port 0 --chat-port 0 --db DB --workers x"}) {
        // The match is case-sensitive, so the placeholder DB is replaced while the option --db
        // stays as it is.
        std::string args = std::regex_replace(bad, std::regex("DB"), db);
        int rc = run(args);
        // WEXITSTATUS means something only after a normal exit, hence the order. The time-out's
        // 124 is not 2, so a bad line that gets served fails here.
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 2) << args;
    }
}

}  // namespace
