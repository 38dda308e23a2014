#pragma once
// Composite formatting of localised texts: "{0}", "{1,5}", "{0:D2}", "{{" and "}}".
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class FormatArg {
public:
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T v)
        : m_Value(static_cast<long long>(v)) {}
    template <class T>
    requires std::is_floating_point_v<T> FormatArg(T v) : m_Value(static_cast<double>(v)) {}
    FormatArg(bool v) : m_Value(std::string(v ? "True" : "False")) {}
    FormatArg(char v) : m_Value(std::string(1, v)) {}
    FormatArg(const char* v) : m_Value(std::string(v ? v : "")) {}
    FormatArg(std::string_view v) : m_Value(std::string(v)) {}
    FormatArg(const std::string& v) : m_Value(v) {}

    // The argument's plain text form (as an error line shows it).
    std::string ToString() const;
    // The text for a format part such as "D2", "N0", "F1" or "X"; unknown formats give the plain form.
    std::string Format(std::string_view format) const;

private:
    std::variant<long long, double, std::string> m_Value;
};

namespace LanguageTextFormat {
// The formatted text, or nothing when a placeholder is past the arguments or a brace is unbalanced.
std::optional<std::string> Format(std::string_view text, const std::vector<FormatArg>& args);
}  // namespace LanguageTextFormat
