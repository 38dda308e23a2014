// The guild client against guild-service on loopback ports: sign-in, guild operations and the
// rights the service keeps, chat with acknowledgements, help answers, history and reconnection.
#include <gtest/gtest.h>
#include <unistd.h>

#include <asio.hpp>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <thread>

#include "guild/DatabaseManager.h"
#include "guild/DeskCacheUtils.h"
#include "guild/GuildHandler.h"
#include "guild/GuildSDCacheHelper.h"
#include "guild/MessageDao.h"
#include "guild/MessageHandler.h"
#include "guild/MsgSocket.h"
#include "guild/NVGuildAgent.h"
#include "guild/NVMessage.h"
#include "guild/RequestHelperVorn.h"
#include "guild/SocketConfigs.h"
#include "guild/URLConfigs.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/RetryBackoff.h"
#include "services/guild/ChatServer.h"
#include "services/guild/GuildService.h"
#include "services/guild/GuildStore.h"
#include "teams/QVGuildMgr.h"
#include "teams/TeamSession.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The app key for the client configs and sockets built here. One test swaps in an empty key to
// have a request refused, and must put this one back before it signs anyone in.
constexpr const char* kKey = "com.quvane.ballchain";

// A component with no behaviour of its own. The guild agent, the sign-in bridge and the session
// each take a component pointer, and this gives them one.
struct Runner : plat::ComponentT<Runner> {};

// Runs the queued main-thread work on the test's own thread between checks of the condition. The
// condition is tested before the deadline, so one that already holds returns true without pumping.
// On timeout the result is false, and callers that ignore it rely on the assertion that follows to
// notice.
template <typename P>
bool PumpUntil(P pred, std::chrono::milliseconds limit = 5000ms) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        plat::MainThreadQueue::Pump();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Records socket events from any thread.
struct Events : ConnectStateListener, MessageListener {
    // Guards the log and the three message lists, because the socket calls the listener from
    // threads other than the test's.
    std::mutex mu;
    std::condition_variable cv;
    std::vector<std::string> log;
    std::vector<NVMessagePtr> received, sent, failed;

    void Add(std::string e) {
        std::lock_guard l(mu);
        log.push_back(std::move(e));
        cv.notify_all();
    }
    // Searches the whole log, not just what comes after the call, so an event that arrived early
    // is still found. For the same reason it cannot wait for a repeat: after one "connected" it
    // returns at once for the next, and Count has to be used instead.
    bool Wait(const std::string& e, std::chrono::milliseconds limit = 5000ms) {
        std::unique_lock l(mu);
        return cv.wait_for(l, limit, [&] { return std::find(log.begin(), log.end(), e) != log.end(); });
    }
    size_t Count(const std::string& e) {
        std::lock_guard l(mu);
        return static_cast<size_t>(std::count(log.begin(), log.end(), e));
    }
    void onStartConnect() override { Add("start"); }
    void onConnected() override { Add("connected"); }
    void onConnectFailed(int32_t code, const std::string&) override {
        Add("connectFailed " + std::to_string(code));
    }
    void onDisconnected(int32_t code) override { Add("disconnected " + std::to_string(code)); }
    void onStartSend(const NVMessagePtr&) override { Add("startSend"); }
    // The message is stored before its event is logged, so a test that has waited for "sent ..."
    // can read the list at once. The inner scope releases the mutex first, since Add takes the
    // same non-recursive mutex and would deadlock.
    void onSendSuccess(const NVMessagePtr& m) override {
        {
            std::lock_guard l(mu);
            sent.push_back(m);
        }
        Add("sent " + m->content);
    }
    void onSendFailed(const NVMessagePtr& m, int32_t code, const std::string&) override {
        {
            std::lock_guard l(mu);
            failed.push_back(m);
        }
        Add("failed " + std::to_string(code));
    }
    // The entry holds the numeric message type and then the content, so a plain chat line reads
    // "received 1 hello team" and a help request starts with "received 2".
    void onReceived(const NVMessagePtr& m) override {
        {
            std::lock_guard l(mu);
            received.push_back(m);
        }
        Add("received " + std::to_string(m->Type()) + " " + m->content);
    }
    void onResponseHelp(const std::string& id, const std::string& fuid, int32_t count) override {
        Add("help " + id + " " + fuid + " " + std::to_string(count));
    }
};

// Runs the real client singletons against a real service in one process. Each test gets its own
// fixture object, and so its own service and database, while the client's singletons and its
// message database live on across tests. SetUp therefore points them at the new service, and
// TearDown clears what the last player left.
class GuildLoopback : public ::testing::Test {
protected:
    // The directory is emptied first, so databases left by an earlier run cannot supply players or
    // messages to this one.
    static void SetUpTestSuite() {
        root = fs::path(TEST_TMP_DIR);
        fs::remove_all(root);
        fs::create_directories(root);
        plat::Application::SetPersistentDataPath((root / "player").string());
        DatabaseManager::Instance().Open(DatabaseManager::DefaultPath());
        GuildSDCacheHelper::init(&DeskCacheUtils::Instance());
    }

    // The message handler is shut down before the database it works with is closed. Removal takes
    // an error code so that a file that cannot be deleted does not throw out of the teardown.
    static void TearDownTestSuite() {
        MessageHandler::Instance().shutdown();
        DatabaseManager::Instance().Close();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // The database is named after the running test, which keeps tests from seeing each other's
    // guilds. The service has to start before the client's addresses are set, because its ports
    // are known only then. If it does not start, the fatal assertion ends SetUp and the test body
    // is skipped.
    void SetUp() override {
        std::string error;
        dbPath =
            (root / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".db"))
                .string();
        ASSERT_TRUE(service.StartForTests(dbPath, error)) << error;
        URLConfigs::SetHostRelease("http://127.0.0.1:" + std::to_string(service.httpPort()));
        SocketConfigs::SetSociketIP("127.0.0.1");
        SocketConfigs::SetPort(service.chatPort());
        runner = plat::GameObject::Create("UIRoot")->AddComponent<Runner>();
        NVGuildAgent::setMonBehaviour(runner);
        NVGuildConfig config(kKey, false);
        GuildHandler::Instance().setConfig(&config);
    }
    // The client's chat side and guild state go first, while the service is still up, so stopping
    // the service does not look like a lost connection to a client that is still running.
    void TearDown() override {
        MessageHandler::Instance().shutdown();
        GuildHandler::Instance().quitGuildInfo();
        service.Stop();
        plat::Engine::Reset();
    }

    // Signs a player in as the guild client's current player; the sign-in outcome.
    bool SignIn(const std::string& user, int level = 10) {
        NVGuildAgent::setUserId(user);
        NVGuildAgent::setUserName("name-" + user);
        // The handler is one object for all players of a test. Dropping its guild state here means
        // that whatever role or guild shows after the sign-in came from the service and not from
        // the previous player.
        GuildHandler::Instance().quitGuildInfo();
        // Two requests run in a chain: the player sync, then the guild state started from inside
        // its callback. 0 means still pending, 2 that the sync was refused, and 1 that the second
        // step answered; only that answer sets ok.
        int done = 0;
        bool ok = false;
        NVGuildAgent::syncPlayerInfo(
            level, "3", "DE", R"({"head":1})", [&](bool s, int32_t, const std::string&) {
                if (!s)
                    done = 2;
                else
                    NVGuildAgent::startGuildInit(
                        [&](bool i, int32_t, const std::string&) { ok = i, done = 1; });
            });
        PumpUntil([&] { return done != 0; });
        return ok;
    }
    struct Result {
        bool done = false, ok = false;
        int32_t code = 0;
    };
    // The callback keeps a reference, so the Result has to outlive the request. It overwrites the
    // whole value, which lets a test read it right after the call when the client refuses without
    // asking the service.
    NVCommonCallBack Into(Result& r) {
        return [&r](bool ok, int32_t code, const std::string&) { r = {true, ok, code}; };
    }
    // On a timeout the Result keeps its initial values: done and ok false, code 0. A test that
    // expects a refusal should therefore check the code or done as well, since ok alone is false
    // in both cases.
    Result Wait(Result& r) {
        PumpUntil([&] { return r.done; });
        return r;
    }
    // The identity is fixed by the arguments and not read from the GuildHandler singleton, so
    // several players can hold connections side by side. It is only what the socket claims; the
    // service still checks it against its own records.
    std::unique_ptr<MsgSocket> Socket(const std::string& user, const std::string& guild,
                                      std::shared_ptr<Events> ev) {
        MsgSocket::Identity id{[user] { return user; }, [guild] { return guild; }, [] { return true; },
                               [] { return false; }};
        auto s = std::make_unique<MsgSocket>(NVGuildConfig(kKey, false), MessageDao::Instance(), id);
        s->SetConnectListener(ev).AddMessageListener(ev);
        return s;
    }
    NVMessagePtr Line(const std::string& text, const std::string& from, const std::string& guild) {
        auto m = std::make_shared<NVMessage>(text);
        m->fid = from, m->tid = m->guildid = guild;
        m->ctime = m->stime = GuildHandler::Now();
        return m;
    }
    // Leaves the owner signed in as the current player. The checks are EXPECT because a fatal
    // ASSERT can only be used in a function returning void; callers that need the guild go on to
    // check the id or a later sign-in.
    std::string CreateGuild(const std::string& owner, GuildJoinModle mode) {
        EXPECT_TRUE(SignIn(owner, 30));
        Result r;
        NVGuildAgent::createGuild("Reds " + owner, "", "", 5, "DE", mode, Into(r));
        EXPECT_TRUE(Wait(r).ok);
        return GuildHandler::Instance().getMyGuildId();
    }

    static inline fs::path root;
    std::string dbPath;
    gsvc::GuildService service;
    Runner* runner = nullptr;
};

}  // namespace

// One client plays every part, so each SignIn switches the current player and fetches that
// player's role afresh. The steps build on each other: both applicants must be accepted before the
// kicks, and cat must be gone before ann leaves so that bob is the only one left to inherit.
TEST_F(GuildLoopback, ApplyAcceptKickAndTheRightsTheServiceKeeps) {
    const std::string guild = CreateGuild("ann", GuildJoinModle::NeedApply);
    ASSERT_FALSE(guild.empty());
    EXPECT_TRUE(NVGuildAgent::isPresident());

    for (const char* user : {"bob", "cat"}) {
        ASSERT_TRUE(SignIn(user, 20));
        Result r;
        NVGuildAgent::apply2JoinGuild(guild, R"({"head":2})", Into(r));
        EXPECT_TRUE(Wait(r).ok) << user;
        Result again;
        NVGuildAgent::apply2JoinGuild(guild, "", Into(again));
        EXPECT_EQ(Wait(again).code, 814) << "a second open application waits";
    }
    // Bob and cat applied at level 20; dan, at level 1, is refused with 305, a different code from
    // the 814 for a repeated application.
    Result low;
    ASSERT_TRUE(SignIn("dan", 1));
    NVGuildAgent::apply2JoinGuild(guild, "", Into(low));
    EXPECT_EQ(Wait(low).code, 305);

    // The president sees the applications as join messages and accepts both.
    ASSERT_TRUE(SignIn("ann"));
    ASSERT_TRUE(NVGuildAgent::isPresident());
    std::vector<NVMessagePtr> history;
    bool got = false;
    NVGuildAgent::getAllHistoryMessage(
        7200, GuildHandler::Now(),
        [&](bool ok, int32_t, const std::string&, const std::vector<NVMessagePtr>* l) {
            // The list comes by pointer and can be null, so it is copied for use after the
            // callback has returned.
            if (ok && l) history = *l;
            got = true;
        });
    ASSERT_TRUE(PumpUntil([&] { return got; }));
    ASSERT_EQ(history.size(), 2u);
    // Each application is answered twice. The first answer settles it, and the second must get
    // 813, so a president tapping twice cannot admit the same player again.
    for (auto& m : history) {
        auto app = std::dynamic_pointer_cast<NVApply2JoinMessage>(m);
        ASSERT_TRUE(app);
        Result r;
        NVGuildAgent::handleNVApply2JoinMessage(*app, true, Into(r));
        EXPECT_TRUE(Wait(r).ok);
        Result twice;
        NVGuildAgent::handleNVApply2JoinMessage(*app, true, Into(twice));
        EXPECT_EQ(Wait(twice).code, 813);
    }

    // A plain member may not kick: refused by the client, and by the service when asked directly.
    ASSERT_TRUE(SignIn("bob"));
    ASSERT_EQ(GuildHandler::Instance().myGuildRole(), PlayerRole::GUILD_MEMBER);
    gp::Player cat;
    cat.set_user_id("cat"), cat.set_role(4), cat.set_guild_id(guild);
    Result local;
    NVGuildAgent::kickoutFromGuild(cat, Into(local));
    // Read without waiting: the client's own check has to answer inside the call, before any
    // request is sent.
    EXPECT_EQ(local.code, 304);
    // Goes to the request layer directly and so passes by the client's role check. The 403 shows
    // that the service decides by its own record of bob's role, and the next request shows that he
    // cannot promote himself either.
    Result direct;
    RequestHelperVorn::Instance().KickoutFromGuild(guild, "bob", "cat", Into(direct));
    EXPECT_EQ(Wait(direct).code, 403);
    Result role;
    RequestHelperVorn::Instance().SetPlayerRole(guild, "bob", "bob", PlayerRole::GUILD_MANAGER, Into(role));
    EXPECT_EQ(Wait(role).code, 403);

    // The president promotes bob; a manager may kick a member but not the president.
    ASSERT_TRUE(SignIn("ann"));
    gp::Player bob;
    bob.set_user_id("bob"), bob.set_role(4), bob.set_guild_id(guild);
    Result promote;
    NVGuildAgent::addGuildManager(bob, Into(promote));
    EXPECT_TRUE(Wait(promote).ok);
    // Signing in again makes the client pick up the role the service now holds; the kick below
    // goes through the agent, whose local check refused bob earlier.
    ASSERT_TRUE(SignIn("bob"));
    EXPECT_TRUE(NVGuildAgent::isManager());
    Result kickOwner;
    RequestHelperVorn::Instance().KickoutFromGuild(guild, "bob", "ann", Into(kickOwner));
    EXPECT_EQ(Wait(kickOwner).code, 403);
    Result kick;
    NVGuildAgent::kickoutFromGuild(cat, Into(kick));
    EXPECT_TRUE(Wait(kick).ok);
    ASSERT_TRUE(SignIn("cat"));
    EXPECT_FALSE(NVGuildAgent::isGuildMember());

    // The president leaving hands the guild to the remaining member.
    ASSERT_TRUE(SignIn("ann"));
    Result quit;
    NVGuildAgent::quitGuild(Into(quit));
    EXPECT_TRUE(Wait(quit).ok);
    EXPECT_FALSE(NVGuildAgent::isGuildMember());
    ASSERT_TRUE(SignIn("bob"));
    EXPECT_TRUE(NVGuildAgent::isPresident());
}

TEST_F(GuildLoopback, ChatWithAcknowledgementsHelpAnswersAndHistory) {
    const std::string guild = CreateGuild("ann", GuildJoinModle::Public);
    ASSERT_TRUE(SignIn("bob", 20));
    Result join;
    NVGuildAgent::apply2JoinGuild(guild, "", Into(join));
    // In a public guild the same call makes bob a member at once and reports it with code 8001,
    // where the guild that needs an application answered with plain success.
    ASSERT_EQ(Wait(join).code, 8001);
    ASSERT_TRUE(SignIn("eve", 20));  // no guild

    auto annEv = std::make_shared<Events>(), bobEv = std::make_shared<Events>(),
         eveEv = std::make_shared<Events>();
    auto ann = Socket("ann", guild, annEv), bob = Socket("bob", guild, bobEv),
         eve = Socket("eve", guild, eveEv);
    ann->StartConnect(true);
    bob->StartConnect(true);
    ASSERT_TRUE(annEv->Wait("connected"));
    ASSERT_TRUE(bobEv->Wait("connected"));
    std::this_thread::sleep_for(50ms);  // both signed in

    ann->Send(Line("hello team", "ann", guild));
    ASSERT_TRUE(annEv->Wait("sent hello team"));
    ASSERT_TRUE(bobEv->Wait("received 1 hello team"));
    // The acknowledgement does two things: it marks the message done and takes it off the list of
    // lines still being sent.
    EXPECT_EQ(annEv->sent[0]->msgState, kMsgDone);
    EXPECT_EQ(ann->SendingCount(), 0u);

    // A line over 250 units is refused where the caller sees it.
    ann->Send(Line(std::string(251, 'x'), "ann", guild));
    EXPECT_TRUE(annEv->Wait("failed 305"));

    // A help request for 3 answered with 5: the service takes 3, every copy ends at 3 of 3.
    auto help = std::make_shared<NVHelpMessage>(0, 3, "{}");
    help->fid = "ann", help->tid = help->guildid = guild, help->ctime = help->stime = GuildHandler::Now();
    ann->Send(help);
    ASSERT_TRUE(annEv->Wait("sent " + help->content));
    ASSERT_TRUE(bobEv->Wait("received 2 " + help->content));
    // The answer offers 5, but the request has received 0 of 3, so 3 are taken and the room is
    // told "bob 3". The count in the broadcast is what the service took, not what the sender
    // wrote.
    auto answer = std::make_shared<NVMessage>(GuildJson::HelpAnswerJson(help->messageid, 5, "bob"));
    answer->msgType = MessageType::SUPPORT_RESPONSE, answer->fid = "bob",
    answer->tid = answer->guildid = guild;
    bob->Send(answer);
    ASSERT_TRUE(annEv->Wait("help " + help->messageid + " bob 3"));
    bob->Send(answer);  // complete now: the service drops it
    std::this_thread::sleep_for(100ms);
    // The request stands at 3 of 3, so the second answer has nothing left to give. The pause
    // before this check gives a wrong second broadcast time to arrive; without it the count would
    // be 1 either way.
    EXPECT_EQ(annEv->Count("help " + help->messageid + " bob 3"), 1u);

    // Someone outside the guild is not let into the room.
    eve->StartConnect(true);
    EXPECT_TRUE(eveEv->Wait("disconnected 0"));

    // Bob's history comes from his store merged with the service's messages.
    ASSERT_TRUE(SignIn("bob"));
    NVGuildConfig config(kKey, false);
    MessageHandler::Instance().init(config);
    std::vector<NVMessagePtr> history;
    bool got = false;
    NVGuildAgent::getAllHistoryMessage(
        7200, GuildHandler::Now(),
        [&](bool ok, int32_t, const std::string&, const std::vector<NVMessagePtr>* l) {
            if (ok && l) history = *l;
            got = true;
        });
    ASSERT_TRUE(PumpUntil([&] { return got; }));
    bool sawHello = false;
    for (auto& m : history) sawHello = sawHello || m->content == "hello team";
    EXPECT_TRUE(sawHello);
}

TEST_F(GuildLoopback, ReconnectsAfterTheChatServerRestarts) {
    const std::string guild = CreateGuild("ann", GuildJoinModle::Public);
    auto ev = std::make_shared<Events>();
    auto ann = Socket("ann", guild, ev);
    ann->StartConnect(true);
    ASSERT_TRUE(ev->Wait("connected"));

    // Taken before the stop, because the client's socket settings still name this port and the
    // restarted server has to listen on the same one.
    const uint16_t port = service.chatPort();
    service.chat().Stop();
    ASSERT_TRUE(ev->Wait("disconnected 0"));
    EXPECT_TRUE(ann->IsDisconnected());
    ASSERT_EQ(service.StartChat("127.0.0.1", port), port);

    ann->StartConnect(true);
    // Counts to two because the first "connected" is still in the log and Wait would be satisfied
    // by it.
    ASSERT_TRUE(PumpUntil([&] { return ev->Count("connected") == 2; }));
    std::this_thread::sleep_for(50ms);
    ann->Send(Line("back again", "ann", guild));
    EXPECT_TRUE(ev->Wait("sent back again"));
}

TEST_F(GuildLoopback, EveryCallbackIsCalledOnceAndEmptyKeysAreRefused) {
    int calls = 0;
    int32_t code = 0;
    RequestHelperVorn::Instance().GetGuildInfo(
        "no-such-guild", [&](bool, int32_t c, const std::string&, const gp::GuildInfo* g) {
            ++calls, code = c;
            EXPECT_EQ(g, nullptr);
            throw std::runtime_error("a screen's handler failing");  // must not bring a second call
        });
    PumpUntil([&] { return calls > 0; });
    // The condition is never true, so this simply pumps for 200 ms. A second call caused by the
    // exception would arrive in that time and raise the count.
    PumpUntil([] { return false; }, 200ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(code, 404);

    NVGuildConfig noKey("", false);
    // The request helper is shared, so the empty key stays in force until Init is called with a
    // real one below; the sign-in that follows depends on that. The refusal is read without
    // pumping, as it comes inside the call.
    RequestHelperVorn::Instance().Init(&noKey);
    Result refused;
    RequestHelperVorn::Instance().QuitGuild("g", "u", Into(refused));
    EXPECT_TRUE(refused.done);
    EXPECT_EQ(refused.code, RequestHelperVorn::kNoAppKey);
    NVGuildConfig config(kKey, false);
    RequestHelperVorn::Instance().Init(&config);

    // A level and a score given together are both kept.
    ASSERT_TRUE(SignIn("ann", 3));
    Result update;
    NVGuildAgent::updateCurrentUser(12, R"({"head":1})", 500, Into(update));
    ASSERT_TRUE(Wait(update).ok);
    EXPECT_EQ(GuildHandler::Instance().myLevel(), 12u);
    EXPECT_EQ(GuildHandler::Instance().myScore(), 500u);
    // This sign-in sends level 3 again, so the level says nothing about what was kept; the score
    // is not part of it, and 500 can only have come from the service.
    ASSERT_TRUE(SignIn("ann", 3));  // the service kept them too
    EXPECT_EQ(GuildHandler::Instance().myScore(), 500u);
}

TEST_F(GuildLoopback, SignInBridgeStepsThroughAndReportsOnce) {
    auto& mgr = QVGuildMgr::Instance();
    QVGuildMgr::Settings settings;
    settings.httpHost = "http://127.0.0.1:" + std::to_string(service.httpPort());
    settings.socketPort = service.chatPort();
    mgr.SetSettings(settings);
    // Captured by reference, so the assignment further down is what the bridge sees at its next
    // step.
    std::string id;  // the attribution id arrives late
    mgr.SetSources({[&] { return id; }, [] { return std::string("DE"); }, [] { return false; }});
    std::vector<std::pair<bool, int32_t>> told;
    mgr.InitSuccessAction.push_back([&](bool ok, int32_t code) { told.emplace_back(ok, code); });
    mgr.Init(10, "Ann", "3", R"({"head":3})", runner, runner);

    // With an empty id the step changes nothing and returns true, meaning it wants to be called
    // again. Once the id is there the status moves to 1, the next step sends the requests, and
    // after success a step returns false.
    EXPECT_TRUE(mgr.Step());
    EXPECT_EQ(mgr.m_InitStatus, 0);
    id = "ann";
    EXPECT_TRUE(mgr.Step());
    EXPECT_EQ(mgr.m_InitStatus, 1);
    EXPECT_TRUE(mgr.Step());  // sync, then the guild state in its answer
    ASSERT_TRUE(PumpUntil([&] { return !told.empty(); }));
    EXPECT_EQ(told, (std::vector<std::pair<bool, int32_t>>{{true, 200}}));
    EXPECT_TRUE(mgr.m_IsInitSuccess);
    EXPECT_FALSE(mgr.Step());  // the routine ends
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(GuildHandler::Instance().getUserName(), "Ann");
    // The bridge holds callbacks that refer to this test's local variables, so it is reset before
    // they go out of scope.
    QVGuildMgr::ResetInstance();
}

TEST_F(GuildLoopback, ASignInWhoseGuildCannotBeFetchedKeepsRoleAndGuildTogether) {
    const std::string guild = CreateGuild("ann", GuildJoinModle::Public);
    ASSERT_TRUE(SignIn("bob", 20));
    Result join;
    NVGuildAgent::apply2JoinGuild(guild, "", Into(join));
    ASSERT_EQ(Wait(join).code, 8001);
    ASSERT_TRUE(SignIn("bob"));
    ASSERT_TRUE(NVGuildAgent::isGuildMember());

    // Bob's record still names the guild, but the guild cannot be fetched.
    service.store().DeleteGuild(guild);
    int done = 0;
    // Called without clearing the client's state first, unlike SignIn. That makes the two halves
    // of the test differ: here the earlier guild and role must survive the failure together, and
    // after SignIn both must be absent.
    NVGuildAgent::startGuildInit([&](bool ok, int32_t, const std::string&) { done = ok ? 1 : 2; });
    ASSERT_TRUE(PumpUntil([&] { return done != 0; }));
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(NVGuildAgent::isGuildMember()) << "the earlier sign-in's state is kept whole";
    ASSERT_TRUE(GuildHandler::Instance().getMyGuild());
    EXPECT_EQ(GuildHandler::Instance().getMyGuildId(), guild);

    // From a clean state the failed sign-in leaves no guild and no member role.
    EXPECT_FALSE(SignIn("bob"));
    EXPECT_FALSE(NVGuildAgent::isGuildMember()) << "a member role without a guild";
    EXPECT_EQ(GuildHandler::Instance().myGuildRole(), PlayerRole::NO_GUILD);
    EXPECT_FALSE(GuildHandler::Instance().getMyGuild());
}

TEST_F(GuildLoopback, HelpAnswersRefuseBadCountsAndSendNoGiftWhenTheStoreFails) {
    const std::string guild = CreateGuild("ann", GuildJoinModle::Public);
    ASSERT_TRUE(SignIn("bob", 20));
    Result join;
    NVGuildAgent::apply2JoinGuild(guild, "", Into(join));
    ASSERT_EQ(Wait(join).code, 8001);
    ASSERT_TRUE(SignIn("bob"));
    NVGuildConfig config(kKey, false);
    MessageHandler::Instance().init(config);
    auto ev = std::make_shared<Events>();
    NVGuildAgent::setConnectListener(ev);
    NVGuildAgent::setMessageListener(ev);
    NVGuildAgent::startConnect();
    ASSERT_TRUE(ev->Wait("connected"));

    // Ann's request for 3 lives, as Bob's store holds it.
    auto help = std::make_shared<NVHelpMessage>(0, 3, "{}");
    help->fid = "ann", help->tid = help->guildid = guild, help->ctime = GuildHandler::Now();
    help->msgState = kMsgDone;
    ASSERT_TRUE(MessageDao::Instance().saveMessageSync(help, "bob", guild).value_or(false));
    // Counts the messages of type 111 addressed to ann in the service's own store, so it shows
    // what really arrived and not what the client believes it sent.
    auto gifts = [&] { return service.store().ListMessages("ann", {111}, 0).size(); };

    for (int bad : {0, -2}) {
        Result r;
        NVGuildAgent::responseHelper(*help, bad, "", Into(r));
        EXPECT_FALSE(Wait(r).ok) << bad;
        EXPECT_EQ(r.code, 306) << bad;
    }
    EXPECT_EQ(gifts(), 0u);

    // The store fails: the caller hears it, no gift leaves, and the history listener is told too.
    DatabaseManager::Instance().Close();
    Result failed;
    NVGuildAgent::responseHelper(*help, 1, "", Into(failed));
    EXPECT_TRUE(Wait(failed).done) << "the help answer's callback was never called";
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(gifts(), 0u) << "the gift left although the answer was not stored";
    int history = 0;
    NVGuildAgent::getAllHistoryMessage(7200, GuildHandler::Now(),
                                       [&](bool ok, int32_t, const std::string&,
                                           const std::vector<NVMessagePtr>*) { history = ok ? 1 : 2; });
    EXPECT_TRUE(PumpUntil([&] { return history != 0; })) << "the history listener was never called";
    EXPECT_EQ(history, 2);

    ASSERT_TRUE(DatabaseManager::Instance().Open(DatabaseManager::DefaultPath()));
    Result ok;
    // Bob gives 5 to a request for 3. The failed attempt before must have left no trace: the
    // stored count ends at 3, and exactly one gift has gone out.
    NVGuildAgent::responseHelper(*help, 5, "", Into(ok));
    EXPECT_TRUE(Wait(ok).ok);
    EXPECT_EQ(gifts(), 1u);
    auto stored = MessageDao::Instance().getMessageSync(help->messageid, "bob");
    ASSERT_TRUE(stored && *stored);
    EXPECT_EQ(std::dynamic_pointer_cast<NVHelpMessage>(*stored)->Received, 3) << "capped at the target";
}

TEST_F(GuildLoopback, AThrowingHistoryListenerDoesNotDropTheOthersOfItsFrame) {
    CreateGuild("ann", GuildJoinModle::Public);
    ASSERT_TRUE(SignIn("ann"));
    NVGuildConfig config(kKey, false);
    MessageHandler::Instance().init(config);
    int calls = 0;
    auto throwing = [&](bool, int32_t, const std::string&, const std::vector<NVMessagePtr>*) {
        ++calls;
        throw std::runtime_error("screen gone");
    };
    bool second = false;
    NVGuildAgent::getAllHistoryMessage(7200, GuildHandler::Now(), throwing);
    NVGuildAgent::getAllHistoryMessage(7200, GuildHandler::Now(), throwing);
    NVGuildAgent::getAllHistoryMessage(
        7200, GuildHandler::Now(),
        [&](bool ok, int32_t, const std::string&, const std::vector<NVMessagePtr>*) { second = ok; });
    // Listeners run on this thread from inside the pump, so an exception that got past the client
    // would come out here. The third listener is reached only if the two throwing ones before it
    // did not end the delivery.
    EXPECT_NO_THROW(EXPECT_TRUE(PumpUntil([&] { return second && calls == 2; })));
    EXPECT_EQ(calls, 2);
}

// The game's session: a team member is signed in, holds the chat connection, has the history
// fetched, and after the chat server went away connects again once the pause has passed.
TEST_F(GuildLoopback, TheSessionKeepsAMembersChatAndReconnectsAfterAPause) {
    const std::string guild = CreateGuild("ann", GuildJoinModle::Public);
    // Creating the guild left ann signed in. The handler, the bridge and the session are all
    // cleared so that the session has to sign in and find the guild by itself.
    GuildHandler::Instance().quitGuildInfo();
    QVGuildMgr::ResetInstance();
    TeamSession::ResetForTests();
    QVGuildMgr::Settings settings;
    settings.httpHost = "http://127.0.0.1:" + std::to_string(service.httpPort());
    settings.socketPort = service.chatPort();
    TeamSession::Start(
        settings, {[] { return std::string("ann"); }, [] { return std::string("DE"); }, [] { return false; }},
        runner);
    // The session advances with engine ticks, which PumpUntil alone does not produce, so a tick is
    // run before each check.
    auto tickUntil = [](auto pred, std::chrono::milliseconds limit = 10000ms) {
        return PumpUntil(
            [&] {
                plat::Engine::Tick();
                return pred();
            },
            limit);
    };
    // A reference to the live state, not a copy, so the conditions below see it change from tick
    // to tick.
    const auto& st = TeamSession::state();
    ASSERT_TRUE(tickUntil([&] { return st.chatConnected && st.historyFetches > 0; }));
    EXPECT_TRUE(st.signedIn);
    EXPECT_EQ(GuildHandler::Instance().getMyGuildId(), guild);

    const uint16_t port = service.chatPort();
    service.chat().Stop();
    // Waits for both parts, since the pause can be measured only once the next attempt has been
    // scheduled.
    ASSERT_TRUE(tickUntil([&] { return !st.chatConnected && st.nextConnectAt > 0; }));
    EXPECT_EQ(st.connectFailures, 1);
    // Wall-clock seconds, spread by a fifth either way.
    const double pause = st.nextConnectAt - plat::RetryBackoff::Now();
    // With a first pause of 8 seconds the spread gives 6.4 to 9.6. The lower bound allows half a
    // second more, down to 5.9, for the time that passed between scheduling and this reading; the
    // upper one needs no such room.
    EXPECT_GE(pause, TeamSession::kFirstReconnectPause * 0.8 - 0.5);
    EXPECT_LE(pause, TeamSession::kFirstReconnectPause * 1.2);
    ASSERT_EQ(service.StartChat("127.0.0.1", port), port);
    // The limit must exceed the longest first pause of 9.6 seconds, which the usual 10 seconds
    // would barely do.
    ASSERT_TRUE(tickUntil([&] { return st.chatConnected; }, 20000ms)) << "reconnected after the pause";
    EXPECT_EQ(st.connectFailures, 0);
    EXPECT_TRUE(tickUntil([&] { return st.historyFetches >= 2; })) << "history again after reconnecting";

    TeamSession::Stop();
    EXPECT_FALSE(NVGuildAgent::isConnected());
    TeamSession::ResetForTests();
    QVGuildMgr::ResetInstance();
}

TEST(TeamSessionPause, GrowsFromEightSecondsAndStopsAtTwoMinutes) {
    struct Case {
        int failures;
        double pause;
    };
    // The pause doubles with each failure: 8, 16, 32. The fifth would give 128 and is held at 120,
    // and 50 failures give the same, so the doubling must not overflow. No failure at all counts
    // like the first.
    for (const Case c : {Case{0, 8}, Case{1, 8}, Case{2, 16}, Case{3, 32}, Case{5, 120}, Case{50, 120}})
        EXPECT_EQ(TeamSession::ReconnectPause(c.failures), c.pause) << c.failures;
}
