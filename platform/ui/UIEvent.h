#pragma once
// A listener list for UI callbacks (button clicks, value changes). Listeners added while the
// event is being raised are called from the next raise on.
#include <functional>
#include <utility>
#include <vector>

namespace plat {

template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener fn) {
        int id = ++m_NextId;
        m_Listeners.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(int id) {
        for (auto& l : m_Listeners)
            if (l.id == id) l.fn = nullptr;
        if (m_Depth == 0) Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : m_Listeners) l.fn = nullptr;
        if (m_Depth == 0) Compact();
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& l : m_Listeners) n += l.fn ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++m_Depth;
        size_t n = m_Listeners.size();
        for (size_t i = 0; i < n; ++i) {
            // Copy: the listener may remove itself (or everything) while it runs.
            if (auto fn = m_Listeners[i].fn) fn(args...);
        }
        if (--m_Depth == 0) Compact();
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    void Compact() {
        std::erase_if(m_Listeners, [](const Entry& e) { return !e.fn; });
    }
    std::vector<Entry> m_Listeners;
    int m_NextId = 0;
    int m_Depth = 0;
};

}  // namespace plat
