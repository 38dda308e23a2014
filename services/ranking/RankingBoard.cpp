/*
 * Keeps rows in a sorted map, finds a user's old row through a second index, and tracks the key at
 * the last place of the top. Put compares keys with that boundary to decide whether to raise the
 * version; Read looks the boundary up again once a change has cleared it.
 */
#include "services/ranking/RankingBoard.h"

#include <iterator>

namespace ranking {

void RankingBoard::Put(const std::string& user, std::string packedScores, std::string extendsInfo,
                       int64_t seq) {
    Key key{std::move(packedScores), seq};
    // A change reaches the top when the old or the new place lies at or above the boundary.
    bool touchesTop = !m_BoundaryKnown || key < m_Boundary;
    auto found = m_ByUser.find(user);
    if (found != m_ByUser.end()) {
        const Key& old = found->second->first;
        if (m_BoundaryKnown && !(m_Boundary < old)) touchesTop = true;
        m_Order.erase(found->second);
    }
    auto it = m_Order.emplace(std::move(key), Value{user, std::move(extendsInfo)}).first;
    m_ByUser[user] = it;
    if (touchesTop) {
        ++m_TopVersion;
        m_BoundaryKnown = false;
    }
}

std::vector<RankingBoard::Row> RankingBoard::Read(size_t start, size_t count) {
    std::vector<Row> out;
    if (!m_BoundaryKnown) FindBoundary();
    if (start >= m_Order.size()) return out;
    auto it = m_Order.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(start));
    out.reserve(std::min(count, m_Order.size() - start));
    for (; it != m_Order.end() && out.size() < count; ++it)
        out.push_back({it->second.user_id, it->first.packed, it->second.extends_info});
    return out;
}

void RankingBoard::FindBoundary() {
    // A board shorter than the top has no boundary, so Put then counts each change. With
    // m_TopCount 3, the boundary is the key two steps past begin().
    if (m_TopCount == 0 || m_Order.size() < m_TopCount) return;
    auto it = m_Order.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(m_TopCount - 1));
    m_Boundary = it->first;
    m_BoundaryKnown = true;
}

}  // namespace ranking
