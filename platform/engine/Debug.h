#pragma once
// The engine's own log: errors always go to stderr; tests can capture the lines.
#include <functional>
#include <string>
#include <string_view>

namespace plat {

enum class LogLevel { Info, Warning, Error };

class Debug {
public:
    static void Log(std::string_view msg) { Write(LogLevel::Info, msg); }
    static void LogWarning(std::string_view msg) { Write(LogLevel::Warning, msg); }
    static void LogError(std::string_view msg) { Write(LogLevel::Error, msg); }
    static void Write(LogLevel level, std::string_view msg);

    // Receives every line instead of (not in addition to) stderr; empty restores stderr.
    using Sink = std::function<void(LogLevel, const std::string&)>;
    static void SetSink(Sink sink);
    // Info lines reach stderr only when verbose is on (errors and warnings always do).
    static void SetVerbose(bool on);
};

}  // namespace plat
