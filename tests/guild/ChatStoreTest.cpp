// The local chat store: storing, the chat-room selection, the help prune, unreadable rows, and
// the file cache's crash-safe writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>

#include "guild/DatabaseManager.h"
#include "guild/DeskCacheUtils.h"
#include "guild/GuildSDCacheHelper.h"
#include "guild/MessageDao.h"
#include "guild/NVMessage.h"

namespace fs = std::filesystem;

namespace {

// Runs the message dao against a real SQLite file, then the file cache on its own. The fixture
// gives each test an emptied folder and an open database, and its helpers build messages, save
// them and turn the callback queries into blocking calls. Database results come as optionals: an
// empty one means the task failed, while a null message inside a filled one means no such row.
// Times are in milliseconds and counted back from this fixed moment, which is also passed to the
// queries as the current time, so the results don't depend on the real clock.
constexpr int64_t kNow = 1'700'000'000'000;
constexpr int64_t kDay = 86'400'000;

class ChatStore : public ::testing::Test {
protected:
    // Only the test's own folder is created here; the database's subfolder is left for Open to
    // make.
    void SetUp() override {
        dir = fs::path(TEST_TMP_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(db.Open((dir / "MorlixDb/TarnwickData.db").string()));
    }
    NVMessagePtr Text(const std::string& id, int64_t ctime, const std::string& fid = "f") {
        auto m = std::make_shared<NVMessage>("hi " + id);
        m->messageid = id, m->ctime = ctime, m->fid = fid, m->msgState = kMsgDone;
        return m;
    }
    std::shared_ptr<NVHelpMessage> Help(const std::string& id, const std::string& fid, int64_t ctime,
                                        int target, int received) {
        auto h = std::make_shared<NVHelpMessage>(0, target, "{}");
        h->messageid = id, h->fid = fid, h->ctime = ctime, h->Received = received;
        return h;
    }
    // An answer names its request and its count inside the JSON content, and the dao has to read
    // them from there to add up the help received.
    NVMessagePtr Answer(const std::string& id, const std::string& request, int count, int64_t ctime) {
        auto m = std::make_shared<NVMessage>(GuildJson::HelpAnswerJson(request, count, "x"));
        m->messageid = id, m->msgType = MessageType::SUPPORT_RESPONSE, m->fid = "helper", m->ctime = ctime;
        return m;
    }
    // A failed ASSERT in a helper leaves only the helper, so the test goes on after a failed save.
    void Save(NVMessagePtr m) { ASSERT_TRUE(dao.saveMessageSync(m, "me", "g1").value_or(false)); }
    // The window is in minutes: 7200 / 60 / 24 = 5 days. The get blocks until the callback has
    // run, which keeps the captured promise alive for it, and nothing here pumps a queue, so the
    // callback must arrive without one. A failed query comes back as an empty list, the same as no
    // rows.
    MessageDao::MessageList Room(int64_t min = 7200) {
        std::promise<std::optional<MessageDao::MessageList>> p;
        dao.getHelpMessageOnlyFidAndHelpRep("me", "g1", min, kNow, [&](auto v) { p.set_value(v); });
        return p.get_future().get().value_or(MessageDao::MessageList{});
    }
    // Uses the same window and time as Room, so the ids kept by the prune match the requests the
    // room shows.
    MessageDao::TextList Keep() {
        std::promise<std::optional<MessageDao::TextList>> p;
        dao.getHelpMessageMidList("me", "g1", 7200, kNow, [&](auto v) { p.set_value(v); });
        return p.get_future().get().value_or(MessageDao::TextList{});
    }

    fs::path dir;
    DatabaseManager db;
    // Declared after db because it is built from it, and so it is also destroyed before it.
    MessageDao dao{db};
};

}  // namespace

TEST_F(ChatStore, StoresUpdatesAndReadsBackByKind) {
    auto t = Text("m1", kNow);
    t->content = "队伍 ✓";
    Save(t);
    t->msgState = kMsgFailed;
    Save(t);  // stored again: updated, not duplicated
    auto got = dao.getMessageSync("m1", "me");
    ASSERT_TRUE(got && *got);
    EXPECT_EQ((*got)->content, "队伍 ✓");
    EXPECT_EQ((*got)->msgState, kMsgFailed);
    // The query succeeds but finds nothing, since rows belong to the user they were saved for.
    EXPECT_FALSE(dao.getMessageSync("m1", "someone else").value().get());

    Save(Help("h1", "ann", kNow, 5, 1));
    auto h = std::dynamic_pointer_cast<NVHelpMessage>(*dao.getMessageSync("h1", "me"));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Target, 5);
    EXPECT_EQ(h->ExtentInfo, "{}");

    // A list keeps stored rows as they are and inserts the rest.
    auto again = Text("m1", kNow + 5);
    // Unlike a single save, which overwrites, the list save must leave m1 at its first time: kNow
    // stays although the new copy says kNow + 5.
    std::promise<std::optional<bool>> p;
    dao.saveMessage(MessageDao::MessageList{again, Text("m2", kNow + 1)}, "me", "g1",
                    [&](auto v) { p.set_value(v); });
    ASSERT_TRUE(p.get_future().get().value_or(false));
    EXPECT_EQ((*dao.getMessageSync("m1", "me"))->ctime, kNow);
    EXPECT_TRUE(*dao.getMessageSync("m2", "me"));
}

TEST_F(ChatStore, ChatRoomShowsOpenLatestRequestsWithStoredAnswers) {
    // Saved newest first, so the order expected below has to come from the query's sorting by
    // time.
    Save(Text("t2", kNow - 1000));
    Save(Text("t1", kNow - 2000));
    // Inside the five days, but ten milliseconds older than ann's next request, which replaces it
    // in the room.
    Save(Help("old", "ann", kNow - 4 * kDay - 10, 5, 0));
    Save(Help("new", "ann", kNow - 4 * kDay, 5, 1));    // ann's latest: shown with answers counted
    Save(Help("edge", "bob", kNow - 5 * kDay, 3, 0));   // exactly at the window's edge: inside
    Save(Help("stale", "cat", kNow - 6 * kDay, 3, 0));  // outside the window
    Save(Answer("a1", "new", 1, kNow));
    Save(Answer("a2", "new", 2, kNow));
    auto room = Room();
    std::vector<std::string> ids;
    for (auto& m : room) ids.push_back(m->messageid);
    EXPECT_EQ(ids, (std::vector<std::string>{"edge", "new", "t1", "t2"}));
    // One received in the stored row plus answers of 1 and 2 makes 4, still below the target of 5,
    // so the request is open.
    EXPECT_EQ(std::dynamic_pointer_cast<NVHelpMessage>(room[1])->Received, 4);

    // The prune keeps the open requests and their answers only.
    auto keep = Keep();
    // Sorted because only the set of ids matters here, not the order they are returned in.
    std::sort(keep.begin(), keep.end());
    EXPECT_EQ(keep, (std::vector<std::string>{"a1", "a2", "edge", "new"}));
    std::promise<std::optional<bool>> p;
    dao.delRspHelpMsg(keep, "me", [&](auto v) { p.set_value(v); });
    ASSERT_TRUE(p.get_future().get().value_or(false));
    EXPECT_FALSE(dao.getMessageSync("old", "me").value().get());
    EXPECT_FALSE(dao.getMessageSync("stale", "me").value().get());
    // The text is not in the keep list and still survives: the prune deletes only help requests
    // and answers.
    EXPECT_TRUE(dao.getMessageSync("t1", "me").value().get());

    // Answers reaching the target close the request.
    Save(Answer("a3", "new", 1, kNow));
    // The last answer brings the sum to 1 + 1 + 2 + 1 = 5, which equals the target, and that is
    // enough to close it.
    for (auto& m : Room()) EXPECT_NE(m->messageid, "new");
}

TEST_F(ChatStore, AnUnreadableRowIsSkippedNotFatal) {
    Save(Text("good", kNow));
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "MorlixDb/TarnwickData.db").string().c_str(), &raw), SQLITE_OK);
        // The fixture's own connection has the same file open, so wait up to two seconds for a
        // lock instead of failing at once.
        sqlite3_busy_timeout(raw, 2000);
        ASSERT_EQ(
            sqlite3_exec(
                raw,
                "INSERT INTO Message (mid, fid, tid, userid, guildid, content, msgtype, msgstate, ctime) "
                "VALUES ('bad', 'f', 'g1', 'me', 'g1', '%%%not base64', 1, 3, 1);"
                "INSERT INTO Message (mid, fid, tid, userid, guildid, content, msgtype, msgstate, ctime) "
                "VALUES ('badhelp', 'f', 'g1', 'me', 'g1', 'e30=', 110, 3, 1);",
                nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(raw);
    }
    auto room = Room();
    ASSERT_EQ(room.size(), 1u);
    EXPECT_EQ(room[0]->messageid, "good");
    EXPECT_EQ(Keep().size(), 0u);
}

TEST_F(ChatStore, ClosedDatabaseFailsAtOnce) {
    db.Close();
    EXPECT_FALSE(dao.saveMessageSync(Text("x", 1), "me", "g1").has_value());
}

// A task that throws part-way (whatever it throws) is rolled back and still reports, once, as
// failed; the tasks after it run as usual.
TEST_F(ChatStore, AThrowingTaskReportsItsFailureOnceAndTheNextRuns) {
    for (int kind = 0; kind < 2; ++kind) {
        std::promise<std::vector<std::string>> reports;
        auto got = std::make_shared<std::vector<std::string>>();
        // The task is called first with a connection. When it throws, it is called again with null
        // so that it can report the failure, and what it passes to Then during that second call
        // does run. The shared vector records every report that gets through, so an "ok" from the
        // broken run would show up ahead of "failed".
        db.Submit([got, kind, &reports](sqlite3* c) {
            if (!c) {
                got->push_back("failed");
                DatabaseManager::Then([got, &reports] { reports.set_value(*got); });
                return false;
            }
            DatabaseManager::Then([got] { got->push_back("ok"); });  // never told: the run broke
            if (kind == 0) throw std::runtime_error("broken row");
            throw 5;
        });
        // Taking the future after Submit is fine: a result set earlier is kept in the promise's
        // shared state.
        auto future = reports.get_future();
        ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(future.get(), std::vector<std::string>{"failed"});
    }
    Save(Text("after", kNow - 1000));
    auto room = Room();
    ASSERT_EQ(room.size(), 1u) << "the store works on after the broken tasks";
    EXPECT_EQ(room[0]->messageid, "after");
}

TEST_F(ChatStore, CacheWritesAreWholeAndBrokenFilesReadAsDefault) {
    DeskCacheUtils cache(dir.string());
    EXPECT_EQ(cache.getLong("never"), -1);
    EXPECT_EQ(cache.getLong("never", 7), 7);
    cache.putLong("k", -5);
    EXPECT_EQ(cache.getLong("k"), -5);
    cache.put("k", "x");
    // Text that is not a number reads as the default, like a missing key.
    EXPECT_EQ(cache.getLong("k"), -1);
    cache.put("long", std::string(5000, 'a'));
    // The shorter value must replace the file whole; writing over the old bytes would leave a tail
    // of the 5000 characters.
    cache.put("long", "b");
    EXPECT_EQ(cache.getString("long"), "b");
    EXPECT_FALSE(fs::exists(cache.PathOf("long") + ".tmp"));

    // A file cut short by a crash of an older build: read as empty, the next write repairs it.
    { std::ofstream(cache.PathOf("t"), std::ios::binary) << "\x1f\x8b\x08"; }
    EXPECT_EQ(cache.getLong("t"), -1);
    cache.putLong("t", 42);
    EXPECT_EQ(cache.getLong("t"), 42);

    GuildSDCacheHelper::init(&cache);
    GuildSDCacheHelper::upTime("u", "g", 100);
    GuildSDCacheHelper::upTime("u", "g", 50);  // never goes down
    EXPECT_EQ(GuildSDCacheHelper::getLastMessageTime("u", "g"), 100);
    // The helper was given the address of a cache local to this test, so it must let go before
    // that cache is destroyed.
    GuildSDCacheHelper::init(nullptr);
}
