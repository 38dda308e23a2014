// Groups of finished periods are deleted once their keep time has passed; users never are.
#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "services/backend/BackendStore.h"

namespace {

// Join takes period times in milliseconds while PruneGroups takes both its arguments in seconds,
// hence the factors of 1000. With a keep time of 86400 s the cut lies one day before now: a period
// that ended 3 days ago goes, one that ended 3600 s ago stays.
TEST(BackendPrune, ExpiredGroupsGoUsersStay) {
    std::string path = testsvc::FreshDbPath("backend-prune");
    backend::BackendStore store;
    std::string err, data;
    ASSERT_TRUE(store.Open(path, err)) << err;
    auto user = store.Login("p", "deviceId", "dev-1", data);
    ASSERT_TRUE(user);
    const int64_t now = 1'800'000'000, day = 86400;
    auto old = store.Join("p", *user, (now - 10 * day) * 1000, (now - 3 * day) * 1000, "{}", 1);
    auto recent = store.Join("p", *user, (now - 2 * day) * 1000, (now - 3600) * 1000, "{}", 1);
    auto running = store.Join("p", *user, now * 1000, (now + day) * 1000, "{}", 1);
    auto seconds = store.Join("p", *user, now - 10 * day, now - 5 * day, "{}", 1);  // end given in seconds
    ASSERT_TRUE(old && recent && running && seconds);
    EXPECT_EQ(store.PruneGroups(now, day), 2);
    EXPECT_FALSE(store.Query("p", old->groupId, 1));
    EXPECT_FALSE(store.Query("p", seconds->groupId, 1));
    EXPECT_TRUE(store.Query("p", recent->groupId, 1));
    EXPECT_TRUE(store.Query("p", running->groupId, 1));
    EXPECT_TRUE(store.UserExists("p", *user));
    // A repeated prune finds nothing more, so the returned number covers just the groups deleted
    // by that call.
    EXPECT_EQ(store.PruneGroups(now, day), 0);
    // SQLite's WAL mode puts two side files next to the database; remove returns false for an
    // absent one.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

}  // namespace
