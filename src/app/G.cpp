/*
 * Answers whether a name is on the forbidden word list, loading that list on the first question
 * and keeping it until Reset. Both sides go through the same upper-casing, so the comparison
 * ignores ASCII letter case.
 */
#include "app/G.h"

#include "app/AssetLoader.h"
#include "app/GameObjectPool.h"
#include "platform/engine/Debug.h"

namespace {
std::string Upper(std::string_view s) {
    std::string out(s);
    // Only ASCII a to z change; the bytes of Chinese words pass through as they are.
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}
}  // namespace

bool G::IsSensitiveWords(std::string_view word) {
    if (!_sensitiveWords) {
        // The set exists before the load, so a failed load leaves it empty and is not tried again
        // until Reset.
        _sensitiveWords = std::make_unique<std::unordered_set<std::string>>();
        auto text = AssetLoader::LoadObject<std::string>("Assets/Arts/SensitiveWords.txt");
        if (!text) {
            plat::Debug::LogError("敏感词表加载失败: Assets/Arts/SensitiveWords.txt");
        } else {
            std::string cleaned;
            for (char c : *text)
                if (c != ' ' && c != '\r') cleaned += c;
            size_t start = 0;
            while (true) {
                size_t nl = cleaned.find('\n', start);
                _sensitiveWords->insert(Upper(std::string_view(cleaned).substr(
                    start, nl == std::string::npos ? std::string::npos : nl - start)));
                if (nl == std::string::npos) break;
                start = nl + 1;
            }
        }
    }
    return _sensitiveWords->count(Upper(word)) != 0;
}

void G::Reset() {
    ballPool.reset();
    _sensitiveWords.reset();
}
