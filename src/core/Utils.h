#pragma once
// Device helpers shared by the screens and the level.
#include "core/GameLayer.h"
#include "platform/routines/Routines.h"

namespace plat {
class GameObject;
}

class Utils {
public:
    // A haptic pulse of the given strength, when the player's vibration switch is on; pulses
    // asked for within 0.05 s of the last one are dropped, so a burst of taps buzzes once.
    static void Vibrate(int strength);
    // Counts the cool-down down by each frame's time step and ends when it has run out.
    static plat::Routine VibrateTask(int strength);
    static float VibrateCoolDown() { return s_VibrateTime; }
    static void ResetForTests() {
        s_VibrateTime = 0;
        s_VibrateTask = {};
    }
    // The layer of the object and of every descendant, except those named "aim_line" (the
    // shooter's aim line keeps its own layer when the shooter is lifted).
    static void SetLayer(plat::GameObject* go, GameLayer layer) { SetLayer(go, static_cast<int>(layer)); }
    static void SetLayer(plat::GameObject* go, int layer);

private:
    static inline float s_VibrateTime = 0;
    // The routine counting the cool-down down; once it is stopped (all tasks stopped after a
    // cloud restore, its runner destroyed) the cool-down it left ends with it.
    static inline plat::RoutineHandle s_VibrateTask;
};
