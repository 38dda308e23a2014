#pragma once
// A parameter list a kind rewrites as its state changes. The kind keeps two lists of its own,
// made with the ball, and fills one in place while nobody else holds it (a description handed
// to a track's queue may, even past the level that handed it): the ball then writes into the
// other one, so rewriting its state mid-level allocates nothing unless both are held.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/BallVo.h"

class OwnParams {
public:
    static constexpr size_t kRoom = 4;

    OwnParams() {
        for (BallParams* l : {&m_List, &m_Spare}) {
            *l = std::make_shared<std::vector<int>>();
            (*l)->reserve(kRoom);
        }
    }

    // Points `target` at a kept list holding `values`.
    void Write(BallParams& target, std::initializer_list<int> values) {
        auto freeOf = [&target](const BallParams& l) { return l && l.use_count() <= (target == l ? 2 : 1); };
        if (!freeOf(m_List)) {
            if (freeOf(m_Spare)) {
                std::swap(m_List, m_Spare);
            } else {
                m_List = std::make_shared<std::vector<int>>();
                m_List->reserve(std::max(kRoom, values.size()));
            }
        }
        m_List->assign(values);
        target = m_List;
    }

private:
    BallParams m_List, m_Spare;
};
