/*
 * Pins the generator's exact output for known seeds, since levels recorded with it replay only if
 * every word stays the same. A step advances a 64-bit state and returns 32 bits from its middle;
 * the range calls reduce that word. The tests also fix which calls advance the state and the
 * shared counter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SRandom.h"
#include "platform/engine/Debug.h"

TEST(SRandom, SequenceFromSeed1000) {
    SRandom a(1000);
    EXPECT_EQ(a.State(), 1000ull);
    std::vector<uint32_t> words;
    for (int i = 0; i < 5; ++i) words.push_back(a.Next());
    EXPECT_EQ(words, (std::vector<uint32_t>{16838306u, 2363236103u, 3795030573u, 2508955589u, 3975576492u}));
    // The returned word is bits 16 to 47 of the state.
    EXPECT_EQ(a.State() >> 16 & 0xffffffffu, 3975576492u);

    SRandom b(1000);
    std::vector<int> draws;
    // Range is the low bound plus the word modulo the width: 16838306 % 100 = 6.
    for (int i = 0; i < 5; ++i) draws.push_back(b.Range(0, 100));
    EXPECT_EQ(draws, (std::vector<int>{6, 3, 73, 89, 92}));
}

// The sign of the limit has no effect: 117868 % 7 = 2 for 7 and -7. A limit of 0 returns the whole
// word as signed, so 2180590196 reads as -2114377100.
TEST(SRandom, SignedReductions) {
    struct Case {
        int32_t max;
        std::vector<int32_t> expect;
    };
    // Seed 7 output words: 117868, 712582734, 2180590196, ...
    for (const Case& c :
         {Case{7, {2, 3, 1}}, Case{-7, {2, 3, 1}}, Case{0, {117868, 712582734, -2114377100}}}) {
        SRandom r(7);
        for (int32_t e : c.expect) EXPECT_EQ(r.Next(c.max), e) << "max " << c.max;
    }
    SRandom u(7);
    EXPECT_EQ(u.Next(0u), 117868u);
    EXPECT_EQ(u.Next(10u), 712582734u % 10u);
}

TEST(SRandom, RangesAndCounter) {
    SRandom::Reset();
    SRandom r(42);
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) got.push_back(r.Range(3, 6));
    EXPECT_EQ(got, (std::vector<int>{4, 3, 4, 3, 4}));
    EXPECT_EQ(SRandom::count, 5);

    // 0..1 always 0 but still advances.
    SRandom one(1000);
    uint64_t before = one.State();
    EXPECT_EQ(one.Range(0, 1), 0);
    EXPECT_NE(one.State(), before);

    // An empty range gives its bound (still one step), for both overloads.
    SRandom e(1000);
    EXPECT_EQ(e.Range(5, 5), 5);
    EXPECT_EQ(e.Range(-3, -3), -3);
    EXPECT_EQ(e.Range(9u, 9u), 9u);
    // Unsigned subtraction turns a value below 2 into a huge one, so a single comparison checks
    // both bounds.
    EXPECT_EQ(e.Range(2u, 4u) - 2u < 2u, true);

    // Wrap-around near 2^64: the second and third steps overflow 64 bits and go on modulo 2^64,
    // as the generator of the recorded levels does (no saturation, no carry into the word).
    SRandom w(0xffffffffu);
    const uint64_t states[] = {0x41c64e6cbe39e1ccull, 0xb1bc595c11397c15ull, 0x8e01046a26866b2aull};
    for (uint64_t s : states) {
        EXPECT_EQ(w.Next(), static_cast<uint32_t>(s >> 16));
        EXPECT_EQ(w.State(), s);
    }
}

// A reversed range logs an error and returns the low bound without a step, so later draws are
// unaffected. The signed call is still counted.
TEST(SRandom, BadRangeIsReportedAndLeavesState) {
    std::vector<std::string> errors;
    plat::Debug::SetSink([&](plat::LogLevel l, const std::string& m) {
        if (l == plat::LogLevel::Error) errors.push_back(m);
    });
    SRandom::Reset();
    SRandom r(1000);
    EXPECT_EQ(r.Range(4, 3), 4);
    EXPECT_EQ(r.State(), 1000ull);
    EXPECT_EQ(SRandom::count, 1);
    EXPECT_EQ(r.Range(8u, 2u), 8u);
    EXPECT_EQ(r.State(), 1000ull);
    plat::Debug::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "'4' cannot be greater than 3. (Parameter 'minValue')");
}
