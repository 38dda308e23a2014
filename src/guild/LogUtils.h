#pragma once
// The guild client's own log switch: lines go to the game log only while isDebug is on
// (the sign-in bridge copies the debug-build flag into it).
#include <atomic>
#include <string>

#include "core/Log.h"

class LogUtils {
public:
    static inline std::atomic<bool> isDebug{false};
    static constexpr const char* tagStr = "SDK_DLog";

    static void setDebug(bool boo) { isDebug = boo; }
    static bool isDebuggable() { return isDebug; }

    template <typename... Parts>
    static void d(const Parts&... parts) {
        if (isDebug) Write(0, Log::Join(parts...));
    }
    template <typename... Parts>
    static void i(const Parts&... parts) {
        if (isDebug) Write(1, Log::Join(parts...));
    }
    template <typename... Parts>
    static void e(const Parts&... parts) {
        if (isDebug) Write(2, Log::Join(parts...));
    }
    // Tests count lines written; -1 resets.
    static int LinesWritten() { return s_Lines; }

private:
    static void Write(int level, const std::string& message);
    static inline std::atomic<int> s_Lines{0};
};
