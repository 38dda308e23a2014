#include "fx/ClearEffectQueue.h"

#include "core/BallVo.h"
#include "core/EngineSystem.h"
#include "core/Utils.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/balls/BaseBall.h"
#include "platform/engine/Engine.h"

namespace {
struct Entry {
    double due = 0;
    BallStyle style{};
    plat::Vector3 position;
    ClearType clearType{};
    ClearAudioType audioType{};
    int vibrateIndex = 0;
    int index = 0;
};
// Never destroyed: the engine may still step it during static teardown.
std::vector<Entry>& Entries() {
    static auto* v = [] {
        auto* e = new std::vector<Entry>();
        e->reserve(256);
        return e;
    }();
    return *v;
}
std::vector<Entry>& DueEntries() {
    static auto* v = [] {
        auto* e = new std::vector<Entry>();
        e->reserve(256);
        return e;
    }();
    return *v;
}
EngineSystem s_Step;
}  // namespace

void ClearEffectQueue::Schedule(int delayMs, BallStyle style, plat::Vector3 position, ClearType clearType,
                                ClearAudioType audioType, int vibrateIndex, int index) {
    s_Step.Ensure(plat::FramePhase::Routines, [] { Step(); });
    Entries().push_back({plat::Time::unscaledTimeAsDouble() + delayMs / 1000.0, style, position, clearType,
                         audioType, vibrateIndex, index});
}

void ClearEffectQueue::Play(BallStyle style, plat::Vector3 position, ClearType clearType,
                            ClearAudioType audioType, int vibrateIndex, int index) {
    EffectManager::Instance().PlayClearEffect(style, position);
    if (clearType == ClearType::Result) {
        SoundManager::PlayAudioEffect("BrindoMatch", false, 0, 50);
    } else {
        switch (audioType) {
            case ClearAudioType::Sprite:
                SoundManager::PlayAudioEffect("BrindoMatch");
                break;
            case ClearAudioType::Rocket:
                SoundManager::PlayAudioEffect("RocketBlowup");
                break;
            case ClearAudioType::Normal:
                if (index == 0) SoundManager::PlayAudioEffect("BrindoMatch", false, 0, 50);
                break;
            case ClearAudioType::None:
                break;
        }
    }
    if (vibrateIndex <= 2) Utils::Vibrate(1);
}

void ClearEffectQueue::Step() {
    auto& list = Entries();
    if (list.empty()) return;
    double now = plat::Time::unscaledTimeAsDouble();
    auto& due = DueEntries();
    due.clear();
    for (size_t i = 0; i < list.size();) {
        if (list[i].due <= now) {
            due.push_back(list[i]);
            list[i] = list.back();
            list.pop_back();
        } else {
            ++i;
        }
    }
    for (const Entry& e : due) Play(e.style, e.position, e.clearType, e.audioType, e.vibrateIndex, e.index);
    due.clear();
}

size_t ClearEffectQueue::PendingCount() {
    return Entries().size();
}

void ClearEffectQueue::Clear() {
    Entries().clear();
}
