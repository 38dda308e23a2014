#include "teams/ChatMsgMgr.h"

#include <exception>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace {

template <typename F>
void Guarded(ChatMsgCode code, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        plat::Debug::LogError("team bus handler of code " + std::to_string(static_cast<int>(code)) +
                              " raised: " + e.what());
    } catch (...) {
        plat::Debug::LogError("team bus handler of code " + std::to_string(static_cast<int>(code)) +
                              " raised an unknown error");
    }
}

}  // namespace

ChatMsgMgr::State& ChatMsgMgr::S() {
    // Never destroyed: the chat socket's reader thread may still post a disconnect while the
    // process exits, after function-level statics would have been torn down.
    static State* s = new State();
    return *s;
}

void ChatMsgMgr::Attach1(ChatMsgCode code, HandlerKey key, std::function<void(const std::any&)> fn) {
    Install();
    S().dict1[code].push_back({key, std::move(fn)});
}

void ChatMsgMgr::Attach0(ChatMsgCode code, HandlerKey key, std::function<void()> fn) {
    Install();
    S().dict3[code].push_back({key, std::move(fn)});
}

void ChatMsgMgr::TriggerMessage(ChatMsgCode code, std::any payload) {
    auto& s = S();
    std::lock_guard lock(s.queueMutex);
    s.msgQueue.emplace_back(code, std::move(payload));
}

size_t ChatMsgMgr::PendingCount() {
    auto& s = S();
    std::lock_guard lock(s.queueMutex);
    return s.msgQueue.size();
}

void ChatMsgMgr::Update() {
    auto& s = S();
    if (s.gate && !s.gate()) return;
    for (;;) {
        std::pair<ChatMsgCode, std::any> entry;
        {
            std::lock_guard lock(s.queueMutex);
            if (s.msgQueue.empty()) return;
            entry = std::move(s.msgQueue.front());
            s.msgQueue.pop_front();
        }
        // By index, re-reading the length: a handler may add or remove handlers. A handler
        // that throws is logged; the other handlers and the rest of the queue still run.
        if (auto it = s.dict1.find(entry.first); it != s.dict1.end())
            for (size_t i = 0; i < it->second.size(); ++i) {
                auto fn = it->second[i].fn;
                Guarded(entry.first, [&] { fn(entry.second); });
            }
        if (auto it = s.dict3.find(entry.first); it != s.dict3.end())
            for (size_t i = 0; i < it->second.size(); ++i) {
                auto fn = it->second[i].fn;
                Guarded(entry.first, [&] { fn(); });
            }
    }
}

void ChatMsgMgr::Install() {
    S().pump.Ensure(plat::FramePhase::Late, [] { ChatMsgMgr::Update(); });
}

void ChatMsgMgr::ResetForTests() {
    auto& s = S();
    s.dict1.clear();
    s.dict3.clear();
    s.gate = nullptr;
    std::lock_guard lock(s.queueMutex);
    s.msgQueue.clear();
}
