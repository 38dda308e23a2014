/*
 * Sends each log line to one destination: the installed sink if there is one, otherwise stderr
 * with a level tag.
 */
#include "platform/engine/Debug.h"

#include <cstdio>

namespace plat {
namespace {
Debug::Sink g_Sink;
bool g_Verbose = false;
}  // namespace

void Debug::Write(LogLevel level, std::string_view msg) {
    if (g_Sink) {
        g_Sink(level, std::string(msg));
        return;
    }
    if (level == LogLevel::Info && !g_Verbose) return;
    const char* tag = level == LogLevel::Error ? "E" : (level == LogLevel::Warning ? "W" : "I");
    // The explicit length matters because a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(msg.size()), msg.data());
}

void Debug::SetSink(Sink sink) { g_Sink = std::move(sink); }
void Debug::SetVerbose(bool on) { g_Verbose = on; }

}  // namespace plat
