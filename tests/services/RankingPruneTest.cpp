// Rooms of periods that ended more than the keep time ago are deleted with their members; rooms
// still running or ended lately stay, whether their end came in milliseconds or seconds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ServiceFixture.h"
#include "services/ranking/RankingStore.h"

namespace {

TEST(RankingPrune, RoomsEndedBeforeTheKeepTimeGoWithTheirMembers) {
    const std::string path = testsvc::FreshDbPath("ranking-prune");
    std::string err;
    {
        ranking::RankingStore store;
        ASSERT_TRUE(store.Open(path, err)) << err;
        const int64_t now = 1'800'000'000, day = 86400;
        auto join = [&store](const char* user, int64_t end) {
            ranking::RankingStore::JoinInput in;
            in.bundle_id = "b", in.activity_id = "a", in.user_id = user, in.extends_info = "{}";
            in.end_time = static_cast<uint64_t>(end);
            std::string room;
            EXPECT_EQ(store.Join(in, room), ranking::RankingStore::JoinResult::Ok) << user;
            return room;
        };
        const std::string old = join("u1", (now - 3 * day) * 1000);
        const std::string recent = join("u2", (now - 3600) * 1000);
        const std::string running = join("u3", (now + day) * 1000);
        const std::string seconds = join("u4", now - 5 * day);  // end given in seconds
        EXPECT_EQ(store.PruneRooms(now, day), 2);
        EXPECT_FALSE(store.FetchRoom("b", "a", old));
        EXPECT_FALSE(store.FetchRoom("b", "a", seconds));
        ASSERT_TRUE(store.FetchRoom("b", "a", recent));
        EXPECT_EQ(store.FetchRoom("b", "a", recent)->size(), 1u);
        EXPECT_TRUE(store.FetchRoom("b", "a", running));
        EXPECT_EQ(store.PruneRooms(now, day), 0);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

}  // namespace
