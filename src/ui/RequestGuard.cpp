/*
 * Keeps a map from key to request state and gives out a shared Hold for each accepted Begin. Busy
 * is the gate, and it also erases entries that no longer block. Entry and Hold carry the same
 * generation, which lets Release recognise its own entry.
 */
#include "ui/RequestGuard.h"

#include <cstdio>
#include <unordered_map>

#include "platform/engine/Engine.h"

namespace {
struct Entry {
    bool running = false;
    int frame = -1;  // the frame the last request began in
    unsigned generation = 0;
};
std::unordered_map<std::string, Entry>& Entries() {
    static std::unordered_map<std::string, Entry> entries;
    return entries;
}
unsigned s_Generation = 0;
}  // namespace

void RequestGuard::Hold::Release() {
    if (m_Released) return;
    m_Released = true;
    auto& entries = Entries();
    auto it = entries.find(m_Key);
    // After a Reset the key may be gone or belong to a newer request, which an old hold must not
    // free.
    if (it == entries.end() || it->second.generation != m_Generation) return;
    it->second.running = false;
    // When the answer comes in the starting frame the entry stays, no longer running, so Busy
    // refuses until the frame count moves on.
    if (it->second.frame != plat::Time::frameCount()) entries.erase(it);
}

bool RequestGuard::Busy(const std::string& key) {
    auto& entries = Entries();
    auto it = entries.find(key);
    if (it == entries.end()) return false;
    if (it->second.running || it->second.frame == plat::Time::frameCount()) return true;
    entries.erase(it);
    return false;
}

RequestGuard::Ticket RequestGuard::Begin(const std::string& key) {
    // The static initialiser runs once, so the reset hook is registered a single time however many
    // requests begin.
    static const bool hooked = [] {
        // The frame count starts again with the engine, so the holds go with it.
        plat::Engine::OnReset([] { RequestGuard::Reset(); });
        return true;
    }();
    (void)hooked;
    if (Busy(key)) return nullptr;
    Entry& e = Entries()[key];
    e.running = true;
    e.frame = plat::Time::frameCount();
    e.generation = ++s_Generation;
    auto hold = std::make_shared<Hold>(key);
    hold->m_Generation = e.generation;
    return hold;
}

std::string RequestGuard::KeyOf(const void* owner, const char* what) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%p:", owner);
    return std::string(buf) + what;
}

void RequestGuard::Reset() {
    Entries().clear();
    // The counter moves on instead of returning to zero, so holds from before the reset cannot
    // match later entries.
    ++s_Generation;
}
