#pragma once
// The clear feedback of colour balls, each played a few milliseconds after its ball cleared
// (a run does not burst in one frame): the colour burst, the match sound (one per run) and a
// light vibration. Entries sit in a fixed-capacity list checked once per frame, so a burst of
// clears allocates nothing.
#include <vector>

#include "core/EventEnums.h"
#include "platform/engine/Math.h"

enum class BallStyle : int;
enum class ClearAudioType : int;

class ClearEffectQueue {
public:
    static void Schedule(int delayMs, BallStyle style, plat::Vector3 position, ClearType clearType,
                         ClearAudioType audioType, int vibrateIndex, int index);
    // The feedback itself, at once.
    static void Play(BallStyle style, plat::Vector3 position, ClearType clearType, ClearAudioType audioType,
                     int vibrateIndex, int index);
    static void Step();
    static size_t PendingCount();
    static void Clear();
};
