#pragma once
// A parameter list a kind rewrites as its state changes. The kind keeps one list of its own and
// fills it in place while nobody else holds it (a description handed to a track's queue may),
// so a ball that changes often allocates only once.
#include <memory>
#include <vector>

#include "core/BallVo.h"

class OwnParams {
public:
    // Points `target` at the kept list holding `values`.
    void Write(BallParams& target, std::initializer_list<int> values) {
        const long holders = target == m_List ? 2 : 1;
        if (!m_List || m_List.use_count() > holders) {
            m_List = std::make_shared<std::vector<int>>();
            m_List->reserve(values.size());
        }
        m_List->assign(values);
        target = m_List;
    }

private:
    BallParams m_List;
};
