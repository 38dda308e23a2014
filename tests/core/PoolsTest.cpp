/*
 * Checks that pooled containers come back empty but keep their memory, and that the plain pool
 * hands out its newest entry first.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Pools.h"

TEST(ListPool, ReuseKeepsCapacityAndComesBackEmpty) {
    PooledList<std::string> a = ListPool<std::string>::Get();
    EXPECT_TRUE(a->empty());
    EXPECT_GE(a->capacity(), 8u);
    // Twenty entries exceed the 8 checked above, and the raw addresses saved next show later
    // whether the same list and buffer return.
    for (int i = 0; i < 20; ++i) a->push_back("x");
    auto* raw = a.get();
    auto* data = a->data();
    size_t pooled = ListPool<std::string>::PooledCount();
    // Release2Pool empties the caller's handle, so a returned list cannot be used by mistake
    // through it.
    Release2Pool(a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(ListPool<std::string>::PooledCount(), pooled + 1);

    PooledList<std::string> b = ListPool<std::string>::Get();
    EXPECT_EQ(b.get(), raw);
    EXPECT_TRUE(b->empty());
    for (int i = 0; i < 20; ++i) b->push_back("y");
    EXPECT_EQ(b->data(), data) << "reuse must not reallocate";
    ListPool<std::string>::Release(std::move(b));
}

TEST(DictPool, ReleasedDictionaryComesBackEmpty) {
    auto d = DictPool<int, std::string>::Get();
    (*d)[1] = "one";
    auto* raw = d.get();
    Release2Pool(d);
    auto e = DictPool<int, std::string>::Get();
    EXPECT_EQ(e.get(), raw);
    EXPECT_TRUE(e->empty());
    DictPool<int, std::string>::Release(std::move(e));
}

TEST(Pool, EmptyPoolCallsFactoryEveryTimeAndKeepsNothing) {
    Pool<int> pool;
    int made = 0;
    auto create = [&] { return 100 + made++; };
    // A created value belongs to the caller and is not counted until pushed; made therefore stays
    // at 2 once the pushed values serve the pops.
    EXPECT_EQ(pool.Pop(create), 100);
    EXPECT_EQ(pool.Pop(create), 101);
    EXPECT_EQ(pool.Count(), 0u);
    pool.Push(1);
    pool.Push(2);
    EXPECT_EQ(pool.Pop(create), 2);
    EXPECT_EQ(pool.Pop(create), 1);
    EXPECT_EQ(made, 2);
}
