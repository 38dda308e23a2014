/*
 * Counts the line, puts the tag in front and picks the engine log call by level, plain for
 * anything but 1 and 2.
 */
#include "guild/LogUtils.h"

#include "platform/engine/Debug.h"

void LogUtils::Write(int level, const std::string& message) {
    ++s_Lines;
    std::string text = std::string(tagStr) + "==>:" + message;
    if (level == 2)
        plat::Debug::LogError(text);
    else if (level == 1)
        plat::Debug::LogWarning(text);
    else
        plat::Debug::Log(text);
}
