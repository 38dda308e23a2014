#pragma once
// The game's log front: one switch silences it. Messages are passed as parts
// (Log::I("cleared ", n, " balls")) and only joined when the switch is on, so a
// silent build pays for nothing but the test of the switch.
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Log {
public:
    // Copied from Global::isLog by the app entry at start-up.
    static void SetEnabled(bool on) { s_Enabled = on; }
    static bool IsEnabled() { return s_Enabled; }
    static constexpr bool IsEditorMode() { return false; }

    template <typename... Parts>
    static void I(const Parts&... parts) {
        if (!s_Enabled) return;
        WriteInfo(Join(parts...));
    }
    template <typename... Parts>
    static void E(const Parts&... parts) {
        if (!s_Enabled) return;
        WriteError(Join(parts...));
    }
    // "list = " then every element followed by ","; written whatever the switch says.
    template <typename T>
    static void L(const std::vector<T>& list) {
        std::string s = "list = ";
        for (const auto& e : list) {
            Append(s, e);
            s += ',';
        }
        WriteInfo(s);
    }

    template <typename... Parts>
    static std::string Join(const Parts&... parts) {
        std::string s;
        (Append(s, parts), ...);
        return s;
    }

    // Text form of one part, as the game prints values (bools as True/False, floats shortest).
    static void Append(std::string& s, std::string_view v) { s.append(v); }
    static void Append(std::string& s, const std::string& v) { s.append(v); }
    static void Append(std::string& s, const char* v) { s.append(v ? v : ""); }
    static void Append(std::string& s, char v) { s.push_back(v); }
    static void Append(std::string& s, bool v) { s.append(v ? "True" : "False"); }
    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool> &&
             !std::same_as<T, char>) static void Append(std::string& s, T v) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        s.append(buf, r.ptr);
    }
    template <typename T>
    requires std::is_enum_v<T>
    static void Append(std::string& s, T v) { Append(s, static_cast<long long>(v)); }
    template <typename T>
    static void Append(std::string& s, const T* p) {
        Append(s, static_cast<const void*>(p) != nullptr ? "<object>" : "null");
    }

private:
    static void WriteInfo(const std::string& text);
    static void WriteError(const std::string& text);
    static inline bool s_Enabled = false;
};
