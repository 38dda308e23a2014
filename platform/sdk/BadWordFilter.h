#pragma once
// The stand-in of the SDK's bad-word filter: a check is started for a text and answered later, on
// the main thread, to every subscriber with (the examined text, contains bad words). Its word list
// is its own: a text contains a bad word when a listed word appears in it, in any letter case.
#include <functional>
#include <string>
#include <vector>

namespace plat {

class BadWordFilter {
public:
    using Listener = std::function<void(const std::string& text, bool containsBadWords)>;
    // Every kind of check is made; `sources` (extra word lists) may be empty.
    static void ContainsBadWords(const std::string& text, const std::vector<std::string>& sources = {});
    // The answer at once, without notifying (tests and tools).
    static bool Check(const std::string& text, const std::vector<std::string>& sources = {});
    static int Subscribe(Listener fn);
    static void Unsubscribe(int id);
    static void Reset();
};

}  // namespace plat
