#pragma once
// Device helpers shared by the screens and the level.
class Utils {
public:
    // A haptic pulse of the given strength, when the player's vibration switch is on.
    static void Vibrate(int strength);
};
