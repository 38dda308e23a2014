/*
 * Converts between enumeration indexes and their names through tables passed in by the caller. The
 * tables are only viewed, so the text must outlive any name returned.
 */
#pragma once
// Name tables of the key enumerations.
#include <span>
#include <string_view>

namespace EnumNames {

// With three names, 0 to 2 give a name, while -1 and 3 give an empty view.
inline std::string_view Name(std::span<const std::string_view> names, int i) {
    return i >= 0 && static_cast<size_t>(i) < names.size() ? names[i] : std::string_view{};
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Folds only ASCII letters, whatever the locale; other bytes must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Index of the name, or -1.
inline int Find(std::span<const std::string_view> names, std::string_view name, bool ignoreCase) {
    // The first match wins if a name occurs twice.
    for (size_t i = 0; i < names.size(); ++i)
        if (ignoreCase ? EqualsIgnoreCase(names[i], name) : names[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace EnumNames
