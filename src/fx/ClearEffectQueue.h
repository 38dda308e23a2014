#pragma once
// The delayed feedback of cleared balls: the colour burst with its match sound (one per run)
// and a light vibration, a few milliseconds after its ball cleared (a run does not burst in one
// frame), and the energy flights from cleared balls to the energy bar. Entries sit in a reused
// list checked once per frame, so a burst of clears allocates nothing once warm.
#include <vector>

#include "core/EventEnums.h"
#include "platform/engine/Math.h"

enum class BallStyle : int;
enum class ClearAudioType : int;

class ClearEffectQueue {
public:
    static void Schedule(int delayMs, BallStyle style, plat::Vector3 position, ClearType clearType,
                         ClearAudioType audioType, int vibrateIndex, int index);
    // An energy flight of player slot `player` from a level position, after delayMs.
    static void ScheduleEnergyFlight(int delayMs, int player, plat::Vector3 position, int popType);
    // The picture of an energy-carrying ball (effect 10655, the kind's target icon) flying from
    // a level position to the energy bar of player slot `player`. It only shows: the gain was
    // counted in the logic frame the ball cleared.
    static void FlyEnergyBall(int player, plat::Vector3 position, BallStyle style);
    static constexpr int kEnergyBallEffect = 10655;
    // The feedback itself, at once.
    static void Play(BallStyle style, plat::Vector3 position, ClearType clearType, ClearAudioType audioType,
                     int vibrateIndex, int index);
    static void Step();
    // The flight time of an energy flight over distance d (type 0: a slower, varied pace).
    static float EnergyFlightTime(float d, int popType, int pace);
    static size_t PendingCount();
    static void Clear();
};
