/*
 * Forwards joined log lines to the engine's debug output, keeping errors separate.
 */
#include "core/Log.h"

#include "platform/engine/Debug.h"

void Log::WriteInfo(const std::string& text) {
    plat::Debug::Log(text);
}

void Log::WriteError(const std::string& text) {
    plat::Debug::LogError(text);
}
