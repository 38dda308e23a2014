#pragma once
// The process-wide event bus: a sender hands over a payload struct (EventType::...), and every
// handler registered for that payload type runs at once, in registration order, before Send
// returns.
//
// Registration returns a handle that unregisters when it is disposed or destroyed; owners keep
// it (or put it in a DisposableList member) so a destroyed owner is never called back:
//   m_Events.Add(TypeEventSystem::Register<EventType::GameStart>(this, &Hud::OnGameStart));
// UnRegister with an equal handler (same object and member function) removes the most recently
// added equal registration, as before.
//
// A send works on the list as it was when the send began: a handler unregistered during the
// send with UnRegister still runs later in that send, one registered during it runs from the
// next send. A handle disposed during a send (its owner is going) is skipped at once.
#include <array>
#include <cstddef>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/Disposable.h"

namespace event_detail {

// Identity of a handler for UnRegister: the target object and the function it calls.
struct HandlerKey {
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> fn{};
    bool operator==(const HandlerKey&) const = default;

    template <typename F>
    static HandlerKey Make(const void* target, F f) {
        static_assert(sizeof(F) <= sizeof(HandlerKey::fn));
        HandlerKey k;
        k.target = target;
        std::memcpy(k.fn.data(), &f, sizeof(F));
        return k;
    }
};

struct RecordBase {
    size_t typeId = 0;
    HandlerKey key;
    bool alive = true;  // false once its handle let go: skipped even by a send in progress
};

template <typename T>
struct Record : RecordBase {
    std::function<void(const T&)> fn;
};

size_t NextTypeId();

template <typename T>
size_t TypeId() {
    static const size_t id = NextTypeId();
    return id;
}

}  // namespace event_detail

class IRegisterations : public IDisposable {
public:
    // Removes the registration if it is still listed; true when found.
    virtual bool Remove(const event_detail::RecordBase* record) = 0;
};

template <typename T>
class Registerations final : public IRegisterations {
public:
    std::vector<std::shared_ptr<event_detail::Record<T>>> OnReceives;

    void Dispose() override {
        for (auto& r : OnReceives) r->alive = false;
        OnReceives.clear();
    }
    bool Remove(const event_detail::RecordBase* record) override {
        for (auto it = OnReceives.begin(); it != OnReceives.end(); ++it) {
            if (it->get() == record) {
                OnReceives.erase(it);
                return true;
            }
        }
        return false;
    }
};

class TypeEventSystem;

// Handle of one registration. Move-only; disposing it (or destroying it) removes that
// registration. Disposing twice, or after the registration went by other means, does nothing.
template <typename T>
class [[nodiscard]] TypeEventUnregister final : public IDisposable {
public:
    TypeEventUnregister() = default;
    explicit TypeEventUnregister(std::weak_ptr<event_detail::Record<T>> r) : OnReceive(std::move(r)) {}
    TypeEventUnregister(TypeEventUnregister&& o) noexcept : OnReceive(std::move(o.OnReceive)) {
        o.OnReceive.reset();
    }
    TypeEventUnregister& operator=(TypeEventUnregister&& o) noexcept {
        if (this != &o) {
            Dispose();
            OnReceive = std::move(o.OnReceive);
            o.OnReceive.reset();
        }
        return *this;
    }
    ~TypeEventUnregister() override { Dispose(); }

    void Dispose() override;
    // Hands the handle to a collector in one call.
    void AddTo(IDisposableList& list) && {
        list.Add(std::make_unique<TypeEventUnregister>(std::move(*this)));
    }
    bool IsRegistered() const {
        auto r = OnReceive.lock();
        return r && r->alive;
    }

    std::weak_ptr<event_detail::Record<T>> OnReceive;
};

class ITypeEventSystem : public IDisposable {
public:
    virtual void Clear() = 0;
};

class TypeEventSystem final : public ITypeEventSystem {
public:
    // Static facade: what all callers use.
    template <typename T, typename Obj, typename C, typename Arg>
    static TypeEventUnregister<T> Register(Obj* target, void (C::*method)(Arg)) {
        static_assert(std::is_base_of_v<C, Obj> || std::is_same_v<C, Obj>);
        C* c = target;
        return Global().RegisterEvent<T>(event_detail::HandlerKey::Make(c, method),
                                         [c, method](const T& e) { (c->*method)(e); });
    }
    template <typename T, typename Obj, typename C, typename Arg>
    static TypeEventUnregister<T> Register(const Obj* target, void (C::*method)(Arg) const) {
        const C* c = target;
        return Global().RegisterEvent<T>(event_detail::HandlerKey::Make(c, method),
                                         [c, method](const T& e) { (c->*method)(e); });
    }
    template <typename T, typename Arg>
    static TypeEventUnregister<T> Register(void (*fn)(Arg)) {
        return Global().RegisterEvent<T>(event_detail::HandlerKey::Make(nullptr, fn),
                                         [fn](const T& e) { fn(e); });
    }
    // A callable owned by `owner`; UnRegister<T>(owner) removes it.
    template <typename T>
    static TypeEventUnregister<T> Register(const void* owner, std::function<void(const T&)> fn) {
        return Global().RegisterEvent<T>(event_detail::HandlerKey{owner, {}}, std::move(fn));
    }

    template <typename T, typename Obj, typename C, typename Arg>
    static void UnRegister(Obj* target, void (C::*method)(Arg)) {
        C* c = target;
        Global().UnRegisterEvent<T>(event_detail::HandlerKey::Make(c, method));
    }
    template <typename T, typename Obj, typename C, typename Arg>
    static void UnRegister(const Obj* target, void (C::*method)(Arg) const) {
        const C* c = target;
        Global().UnRegisterEvent<T>(event_detail::HandlerKey::Make(c, method));
    }
    template <typename T, typename Arg>
    static void UnRegister(void (*fn)(Arg)) {
        Global().UnRegisterEvent<T>(event_detail::HandlerKey::Make(nullptr, fn));
    }
    template <typename T>
    static void UnRegister(const void* owner) {
        Global().UnRegisterEvent<T>(event_detail::HandlerKey{owner, {}});
    }

    template <typename T>
    static void Send(const T& t) {
        Global().SendEvent<T>(t);
    }
    template <typename T>
    static void Send() {
        Global().SendEvent<T>();
    }

    // Instance operations.
    template <typename T>
    TypeEventUnregister<T> RegisterEvent(const event_detail::HandlerKey& key,
                                         std::function<void(const T&)> fn) {
        auto* entry = Entry<T>(true);
        auto rec = std::make_shared<event_detail::Record<T>>();
        rec->typeId = event_detail::TypeId<T>();
        rec->key = key;
        rec->fn = std::move(fn);
        entry->OnReceives.push_back(rec);
        return TypeEventUnregister<T>(rec);
    }
    template <typename T>
    void UnRegisterEvent(const event_detail::HandlerKey& key) {
        auto* entry = Entry<T>(false);
        if (!entry) return;
        auto& list = entry->OnReceives;
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i]->key == key) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    template <typename T>
    void SendEvent() {
        if (!Entry<T>(false)) return;
        SendEvent<T>(T{});
    }
    template <typename T>
    void SendEvent(const T& e) {
        auto* entry = Entry<T>(false);
        if (!entry) return;
        // Snapshot into a buffer reused per nesting depth, so a send allocates nothing once warm.
        static std::deque<std::vector<std::shared_ptr<event_detail::Record<T>>>>
            buffers;  // stable refs on growth
        static size_t depth = 0;
        if (buffers.size() <= depth) buffers.resize(depth + 1);
        auto& snap = buffers[depth];
        snap.assign(entry->OnReceives.begin(), entry->OnReceives.end());
        struct Guard {
            std::vector<std::shared_ptr<event_detail::Record<T>>>& snap;
            size_t& depth;
            ~Guard() {
                snap.clear();
                --depth;
            }
        } guard{snap, ++depth};
        for (const auto& r : snap)
            if (r->alive) r->fn(e);
    }
    // Drops every registration; later registrations start afresh.
    void Clear() override;
    void Dispose() override {}

    // Removes one registration by identity (used by handles).
    void RemoveRecord(const event_detail::RecordBase* record);

    static TypeEventSystem& Global();
    // Number of live registrations of T (tests and diagnostics).
    template <typename T>
    static size_t Count() {
        auto* entry = Global().Entry<T>(false);
        return entry ? entry->OnReceives.size() : 0;
    }

private:
    template <typename T>
    Registerations<T>* Entry(bool create) {
        size_t id = event_detail::TypeId<T>();
        if (id >= mTypeEventDict.size()) {
            if (!create) return nullptr;
            mTypeEventDict.resize(id + 1);
        }
        auto& slot = mTypeEventDict[id];
        if (!slot && create) slot = std::make_unique<Registerations<T>>();
        // The entry under T's id is always a Registerations<T>.
        return static_cast<Registerations<T>*>(slot.get());
    }

    std::vector<std::unique_ptr<IRegisterations>> mTypeEventDict;
};

template <typename T>
void TypeEventUnregister<T>::Dispose() {
    auto r = OnReceive.lock();
    OnReceive.reset();
    if (!r || !r->alive) return;
    r->alive = false;
    TypeEventSystem::Global().RemoveRecord(r.get());
}
