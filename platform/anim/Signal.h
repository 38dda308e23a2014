#pragma once
// A list of callbacks that can be added and removed by id (the C#-style `+=` / `-=`).
#include <functional>
#include <utility>
#include <vector>

namespace plat {

template <typename... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;
    int Add(Fn fn) {
        int id = m_Next++;
        m_Slots.emplace_back(id, std::move(fn));
        return id;
    }
    void Remove(int id) {
        for (auto it = m_Slots.begin(); it != m_Slots.end(); ++it)
            if (it->first == id) {
                m_Slots.erase(it);
                return;
            }
    }
    void Clear() { m_Slots.clear(); }
    bool empty() const { return m_Slots.empty(); }
    // Callbacks added or removed while calling take effect from the next call.
    void operator()(Args... args) const {
        if (m_Slots.empty()) return;
        auto copy = m_Slots;
        for (auto& [id, fn] : copy)
            if (fn) fn(args...);
    }

private:
    std::vector<std::pair<int, Fn>> m_Slots;
    int m_Next = 1;
};

}  // namespace plat
