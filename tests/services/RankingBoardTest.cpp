// The in-memory board: rank order, and the version that tells a cached top list it is stale.
#include <gtest/gtest.h>

#include "services/ranking/RankingBoard.h"

namespace {

// Writes the most significant byte first, so comparing two strings byte by byte gives numeric
// order: 10 becomes 00 00 00 0a and sorts below 30, which is 00 00 00 1e.
std::string Packed(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::vector<std::string> Users(const std::vector<ranking::RankingBoard::Row>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.user_id);
    return out;
}

TEST(RankingBoard, RankOrderAndReplacement) {
    ranking::RankingBoard b(3);
    b.Put("a", Packed(10), "A", 1);
    b.Put("b", Packed(30), "B", 2);
    b.Put("c", Packed(10) + Packed(5), "C", 3);  // longer list beats its prefix
    b.Put("d", Packed(10), "D", 4);              // tie: the earlier commit first
    EXPECT_EQ(Users(b.Read(0, 10)), (std::vector<std::string>{"b", "c", "a", "d"}));
    // The largest 32-bit score lifts "a" from third to first place; read as signed it would be -1
    // and come last.
    b.Put("a", Packed(0xffffffffu), "A2", 5);
    EXPECT_EQ(Users(b.Read(0, 2)), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(b.Read(0, 1)[0].extends_info, "A2");
    EXPECT_EQ(Users(b.Read(3, 10)), (std::vector<std::string>{"d"}));
    EXPECT_TRUE(b.Read(4, 10).empty());
    EXPECT_EQ(b.Size(), 4u);
}

TEST(RankingBoard, TopVersionMovesExactlyWhenTheTopCanChange) {
    ranking::RankingBoard b(3);
    int64_t seq = 0;
    for (uint32_t s : {50u, 40u, 30u, 20u, 10u}) {
        std::string user = "u";
        user += std::to_string(s);
        b.Put(user, Packed(s), "", ++seq);
    }
    b.Read(0, 3);  // a cached top list notes the version and the third place
    struct Case {
        const char* what;
        std::string user;
        uint32_t score;
        bool changes;
    };
    // The cases share one board, so their order matters: "u20" at 45 takes second place and pushes
    // "u30" out of the top, and only later does "u50" fall to 1 and let "u30" back in.
    const std::vector<Case> cases = {
        {"an entry below the top moves below the top", "u10", 15, false},
        {"a new entry below the top", "n1", 5, false},
        {"an entry enters the top", "u20", 45, true},
        {"an entry inside the top changes its text only", "u50", 50, true},
        {"an entry leaves the top", "u50", 1, true},
    };
    for (const auto& c : cases) {
        uint64_t before = b.TopVersion();
        // Comes after the version is noted, so a Read that moved the version itself would fail the
        // cases that expect no change.
        b.Read(0, 3);
        b.Put(c.user, Packed(c.score), "", ++seq);
        EXPECT_EQ(b.TopVersion() != before, c.changes) << c.what;
    }
    ranking::RankingBoard small(3);
    // One entry leaves two of the three top places open, so even a score of 0 enters the top.
    small.Put("a", Packed(1), "", 1);
    small.Read(0, 3);
    uint64_t before = small.TopVersion();
    small.Put("b", Packed(0), "", 2);
    EXPECT_NE(small.TopVersion(), before) << "a board shorter than the top: every change counts";
}

}  // namespace
