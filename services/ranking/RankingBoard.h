#pragma once
// One ranking board in memory: every user's latest entry, kept in rank order (score lists
// compared value by value, highest first, ties to the earlier commit). It also tells whether a
// change can have touched its first `topCount` places, so an encoded top list can be kept
// until it really changes. Not locked: RankingStore guards it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace ranking {

class RankingBoard {
public:
    struct Row {
        std::string user_id, packedScores, extends_info;
    };

    explicit RankingBoard(size_t topCount) : m_TopCount(topCount) {}
    void SetTopCount(size_t topCount) {
        m_TopCount = topCount;
        m_BoundaryKnown = false;
        ++m_TopVersion;
    }

    // Replaces the user's entry; `seq` orders equal scores (smaller first) and must grow.
    void Put(const std::string& user, std::string packedScores, std::string extendsInfo, int64_t seq);
    // Places start .. start + count - 1 (fewer at the end of the board).
    std::vector<Row> Read(size_t start, size_t count);
    size_t Size() const { return m_ByUser.size(); }
    // Grows whenever the first topCount places may have changed.
    uint64_t TopVersion() const { return m_TopVersion; }

private:
    struct Key {
        std::string packed;
        int64_t seq;
        bool operator<(const Key& o) const {
            int c = packed.compare(o.packed);  // bytewise, so big-endian lists compare by value
            return c != 0 ? c > 0 : seq < o.seq;
        }
    };
    struct Value {
        std::string user_id, extends_info;
    };
    using Order = std::map<Key, Value>;

    void FindBoundary();

    size_t m_TopCount;
    Order m_Order;
    std::unordered_map<std::string, Order::iterator> m_ByUser;
    uint64_t m_TopVersion = 0;
    // Key of place topCount - 1 while known; unknown after a change of the top or while the
    // board is shorter, and then every change counts as one.
    bool m_BoundaryKnown = false;
    Key m_Boundary;
};

}  // namespace ranking
