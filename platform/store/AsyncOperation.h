#pragma once
// Shared part of the loader's asynchronous handles: status, error text and completion
// callbacks. Handles are cheap copies of one shared state; a default handle is invalid.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plat {

enum class AsyncStatus { None, Succeeded, Failed };

class Addressables;

template <typename Self, typename R>
class AsyncOperation {
public:
    bool IsValid() const { return m_State != nullptr; }
    bool IsDone() const { return m_State && m_State->status != AsyncStatus::None; }
    AsyncStatus Status() const { return m_State ? m_State->status : AsyncStatus::None; }
    // Why the operation failed; empty otherwise.
    const std::string& Error() const {
        static const std::string kNone;
        return m_State ? m_State->error : kNone;
    }
    // Called on the main thread when the operation completes; at once when it already has.
    void Completed(std::function<void(const Self&)> fn) const {
        if (!m_State || !fn) return;
        if (IsDone())
            fn(Me());
        else
            m_State->callbacks.push_back(std::move(fn));
    }

protected:
    friend class Addressables;
    struct State {
        AsyncStatus status = AsyncStatus::None;
        R result{};
        std::string error;
        std::vector<std::function<void(const Self&)>> callbacks;
    };

    static Self MakePending() {
        Self s;
        s.m_State = std::make_shared<State>();
        return s;
    }
    void Complete(AsyncStatus status, R result, std::string error) const {
        if (!m_State || IsDone()) return;
        m_State->status = status;
        m_State->result = std::move(result);
        m_State->error = std::move(error);
        auto callbacks = std::move(m_State->callbacks);
        m_State->callbacks.clear();
        for (auto& fn : callbacks) fn(Me());
    }
    // Fails without calling back (the loader was reset); also breaks handle cycles held by callbacks.
    void Abandon(std::string error) const {
        if (!m_State || IsDone()) return;
        m_State->status = AsyncStatus::Failed;
        m_State->error = std::move(error);
        m_State->callbacks.clear();
    }
    const Self& Me() const { return static_cast<const Self&>(*this); }

    std::shared_ptr<State> m_State;
};

}  // namespace plat
