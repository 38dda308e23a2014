#include "fx/SoundManager.h"

#include "core/Log.h"

void SoundManager::PlayAudioEffect(std::string_view name) {
    Log::I("播放音效：", name);
}
