#pragma once
// A list of callbacks that can be added and removed by id (the C#-style `+=` / `-=`).
#include <array>
#include <cstddef>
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
    // No callbacks and ids from 1 again, as a new signal.
    void Reset() {
        m_Slots.clear();
        m_Next = 1;
    }
    bool empty() const { return m_Slots.empty(); }
    void Reserve(std::size_t n) { m_Slots.reserve(n); }
    // Callbacks added or removed while calling take effect from the next call: the call runs on
    // a copy. The copies go into lists kept per call depth (never freed, so a signal may be
    // destroyed by its own callback), so a call needs no new memory once they are warm.
    void operator()(Args... args) const {
        if (m_Slots.empty()) return;
        static auto* scratch = new std::array<Slots, kScratchDepth>();
        static std::size_t depth = 0;
        if (depth >= kScratchDepth) {
            Slots copy = m_Slots;
            for (auto& [id, fn] : copy)
                if (fn) fn(args...);
            return;
        }
        Slots& copy = (*scratch)[depth++];
        copy.assign(m_Slots.begin(), m_Slots.end());
        struct Leave {
            Slots& copy;
            ~Leave() {
                copy.clear();  // what the callbacks hold goes now, not at the next call
                --depth;
            }
        } leave{copy};
        for (auto& [id, fn] : copy)
            if (fn) fn(args...);
    }

private:
    using Slots = std::vector<std::pair<int, Fn>>;
    static constexpr std::size_t kScratchDepth = 8;
    Slots m_Slots;
    int m_Next = 1;
};

}  // namespace plat
