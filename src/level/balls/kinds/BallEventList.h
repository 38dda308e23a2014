#pragma once
// Balls of the obstacle kinds that listen to one level event (a neighbouring match, a spine
// stone's break, the claw's glint). One bus registration serves them all, so a ball joining or
// leaving the list allocates nothing once the list has grown to its working size.
//
// Handlers run in the order the balls joined. A ball that leaves during a send is skipped at once;
// one that joins during a send hears from the next send on, as with the event bus itself.
#include <cstddef>
#include <functional>
#include <vector>

#include "core/TypeEventSystem.h"

class BaseBall;

template <typename E>
class BallEventList {
public:
    using Handler = void (*)(BaseBall*, const E&);

    static void Add(BaseBall* ball, Handler handler) {
        State& s = Get();
        if (!s.registration.IsRegistered())
            s.registration = TypeEventSystem::Register<E>(&s, std::function<void(const E&)>(&Dispatch));
        for (Entry& e : s.entries)
            if (e.ball == ball) {
                e.handler = handler;
                return;
            }
        s.entries.push_back({ball, handler});
    }
    static void Remove(BaseBall* ball) {
        State& s = Get();
        for (size_t i = 0; i < s.entries.size(); ++i) {
            if (s.entries[i].ball != ball) continue;
            if (s.sending > 0)
                s.entries[i].ball = nullptr;  // compacted once the outermost send is done
            else
                s.entries.erase(s.entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
    static bool Contains(const BaseBall* ball) {
        for (const Entry& e : Get().entries)
            if (e.ball == ball) return true;
        return false;
    }
    static size_t Count() {
        size_t n = 0;
        for (const Entry& e : Get().entries) n += e.ball != nullptr;
        return n;
    }

private:
    struct Entry {
        BaseBall* ball;
        Handler handler;
    };
    struct State {
        State() { entries.reserve(256); }
        std::vector<Entry> entries;
        int sending = 0;
        TypeEventUnregister<E> registration;
    };
    static State& Get() {
        // Never destroyed: balls leave the list from their pools' teardown at exit.
        static auto* s = new State();
        return *s;
    }
    static void Dispatch(const E& e) {
        State& s = Get();
        ++s.sending;
        const size_t n = s.entries.size();
        for (size_t i = 0; i < n; ++i) {
            const Entry entry = s.entries[i];
            if (entry.ball) entry.handler(entry.ball, e);
        }
        if (--s.sending == 0) std::erase_if(s.entries, [](const Entry& x) { return x.ball == nullptr; });
    }
};
