/*
 * Searches lower-cased text for listed words and tells subscribers the verdict. The verdict is
 * settled during the call, but the listeners run later from the main thread queue, so whoever is
 * subscribed by then is told.
 */
#include "platform/sdk/BadWordFilter.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/net/MainThreadQueue.h"

namespace plat {
namespace {
const char* const kWords[] = {"fuck", "shit", "bitch", "cunt", "nigger", "faggot", "asshole", "whore"};

struct State {
    std::map<int, BadWordFilter::Listener> listeners;
    int next = 1;
};
State& S() {
    static State s;
    return s;
}
std::string Lower(std::string s) {
    // The cast matters: tolower is undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

// A plain substring search, so a listed word inside a longer one counts too. Empty source words
// are skipped, as find would match them in any text.
bool BadWordFilter::Check(const std::string& text, const std::vector<std::string>& sources) {
    const std::string t = Lower(text);
    for (const char* w : kWords)
        if (t.find(w) != std::string::npos) return true;
    for (const auto& w : sources)
        if (!w.empty() && t.find(Lower(w)) != std::string::npos) return true;
    return false;
}

void BadWordFilter::ContainsBadWords(const std::string& text, const std::vector<std::string>& sources) {
    const bool bad = Check(text, sources);
    MainThreadQueue::Install();
    MainThreadQueue::Post([text, bad] {
        auto copy = S().listeners;  // a listener may unsubscribe
        for (auto& [id, fn] : copy)
            if (fn) fn(text, bad);
    });
}

int BadWordFilter::Subscribe(Listener fn) {
    const int id = S().next++;
    S().listeners[id] = std::move(fn);
    return id;
}

void BadWordFilter::Unsubscribe(int id) {
    S().listeners.erase(id);
}

void BadWordFilter::Reset() {
    S() = State{};
}

}  // namespace plat
