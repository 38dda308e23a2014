#pragma once
// Small shared holder: the sort-ball test game's ball pool and the forbidden-name check.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

class GameObjectPool;

class G {
public:
    static inline std::unique_ptr<GameObjectPool> ballPool;

    // True when the whole name, in any letter case, is a listed word (not when it only contains one).
    static bool IsSensitiveWords(std::string_view word);
    static void Reset();

private:
    static inline std::unique_ptr<std::unordered_set<std::string>> _sensitiveWords;
};
