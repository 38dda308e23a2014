// Counts heap allocations to check that running tweens, and starting pooled ones, do not allocate.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "TweenFixture.h"

namespace {
std::atomic<bool> g_Counting{false};
std::atomic<long> g_Allocs{0};
}  // namespace

void* operator new(std::size_t n) {
    if (g_Counting) ++g_Allocs;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace plat;
using tween_test::TweenTest;

TEST_F(TweenTest, RunningAndRestartingPooledTweensDoesNotAllocate) {
    std::vector<Transform*> objs;
    for (int i = 0; i < 50; ++i) objs.push_back(NewTransform());
    int done = 0;
    auto startAll = [&] {
        for (Transform* t : objs) {
            Tween::Move(t, {5, 5, 0}, 0.3f).SetEase(Ease::OutBack).SetDelay(0.05f).OnComplete([&done] {
                ++done;
            });
            Tween::Scale(t, 2.0f, 0.2f).SetLoops(2, LoopType::Yoyo).SetId(3);
        }
    };
    startAll();
    Frames(30);  // warm-up: every tween has run and gone back to the pool
    ASSERT_EQ(Tweens::ActiveCount(), 0);
    int pooled = Tweens::PooledCount();

    g_Allocs = 0;
    g_Counting = true;
    startAll();
    Frames(30);
    g_Counting = false;
    EXPECT_EQ(g_Allocs.load(), 0);
    EXPECT_EQ(Tweens::PooledCount(), pooled);
    EXPECT_EQ(done, 100);
}
