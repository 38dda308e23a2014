#pragma once
// The team chat message bus: posts by code from any thread are queued, and a per-frame pump on
// the main thread hands each to the handlers registered for its code (payload handlers first).
#include <any>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "core/EngineSystem.h"

enum class ChatMsgCode : int32_t {
    GuildStateChange = 0,
    ChatRoomConnected = 1,
    ChatRoomConnectFailed = 2,
    ChatRoomDisconnected = 3,
    NewMsg = 4,
    SendSuccessMsg = 5,
    SendFailMsg = 6,
    Help = 7,
    ChangeTeamInfo = 8,
    SetCo_Leader = 9,
    CancelCo_Leader = 10,
    KickPlayer = 11,
    ConnectionLost = 12,
    GetCoin = 13,
    ApplyJoinGuild = 14,
    ProcessMessages = 15,
    BuyPassport = 16,
};

// Payload of ChatMsgCode::Help: a help request answered by a teammate.
struct ChatHelpPayload {
    std::string msgid;
    std::string fuid;
    int32_t count = 0;
};

class ChatMsgMgr {
public:
    // A handler is known by its receiver and its function, so an equal one can be removed.
    struct HandlerKey {
        const void* target = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> fn{};
        bool operator==(const HandlerKey&) const = default;
    };

    template <typename T>
    static void AttachListener(ChatMsgCode code, T* obj, void (T::*fn)(const std::any&)) {
        Attach1(code, Key(obj, fn), [obj, fn](const std::any& p) { (obj->*fn)(p); });
    }
    template <typename T>
    static void AttachListener(ChatMsgCode code, T* obj, void (T::*fn)()) {
        Attach0(code, Key(obj, fn), [obj, fn] { (obj->*fn)(); });
    }
    static void AttachListener(ChatMsgCode code, void (*fn)(const std::any&)) {
        Attach1(code, Key(nullptr, fn), fn);
    }
    static void AttachListener(ChatMsgCode code, void (*fn)()) { Attach0(code, Key(nullptr, fn), fn); }

    template <typename T>
    static void RemoveAttachListener(ChatMsgCode code, T* obj, void (T::*fn)(const std::any&)) {
        Remove(S().dict1, code, Key(obj, fn));
    }
    template <typename T>
    static void RemoveAttachListener(ChatMsgCode code, T* obj, void (T::*fn)()) {
        Remove(S().dict3, code, Key(obj, fn));
    }
    static void RemoveAttachListener(ChatMsgCode code, void (*fn)(const std::any&)) {
        Remove(S().dict1, code, Key(nullptr, fn));
    }
    static void RemoveAttachListener(ChatMsgCode code, void (*fn)()) {
        Remove(S().dict3, code, Key(nullptr, fn));
    }

    // Thread-safe: only queues.
    static void TriggerMessage(ChatMsgCode code, std::any payload);
    static void TriggerMessage(ChatMsgCode code) { TriggerMessage(code, std::any()); }

    // The drain; main thread only. Nothing is delivered while the gate is shut.
    static void Update();
    // Posts wait while this says no (the team page is hidden). Open when unset.
    static void SetDrainGate(std::function<bool()> gate) { S().gate = std::move(gate); }
    // Installs the per-frame pump once (again after an engine reset). Main thread only.
    static void Install();
    static size_t PendingCount();
    // Drops handlers, queue and gate; tests only.
    static void ResetForTests();

private:
    template <typename F>
    static HandlerKey Key(const void* target, F f) {
        static_assert(sizeof(F) <= sizeof(HandlerKey::fn));
        HandlerKey k;
        k.target = target;
        std::memcpy(k.fn.data(), &f, sizeof(F));
        return k;
    }
    template <typename Fn>
    struct Entry {
        HandlerKey key;
        Fn fn;
    };
    using List1 = std::vector<Entry<std::function<void(const std::any&)>>>;
    using List3 = std::vector<Entry<std::function<void()>>>;
    struct State {
        std::map<ChatMsgCode, List1> dict1;
        std::map<ChatMsgCode, List3> dict3;
        std::mutex queueMutex;
        std::deque<std::pair<ChatMsgCode, std::any>> msgQueue;
        std::function<bool()> gate;
        EngineSystem pump;
    };
    static State& S();
    static void Attach1(ChatMsgCode code, HandlerKey key, std::function<void(const std::any&)> fn);
    static void Attach0(ChatMsgCode code, HandlerKey key, std::function<void()> fn);
    template <typename M>
    static void Remove(M& dict, ChatMsgCode code, const HandlerKey& key) {
        auto it = dict.find(code);
        if (it == dict.end()) return;
        for (auto e = it->second.begin(); e != it->second.end(); ++e)
            if (e->key == key) {
                it->second.erase(e);
                return;
            }
    }
};
