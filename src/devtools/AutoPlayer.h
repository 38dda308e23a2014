#pragma once
// A test bot for headless runs and benchmarks (--autoplay), not part of the game: at a steady
// rate it aims the local player's shooter at a chain ball of its ready ball's colour (or at any
// chain ball when none matches) and fires, through the same clock operations a touch uses.
// Deterministic: it picks by track order and progress only.
namespace devtools {

class AutoPlayer {
public:
    // Logic frames between two shots (0.3 s).
    static constexpr int kShotInterval = 15;

    // Starts the bot in the running engine (an input-phase system); again after Engine::Reset.
    static void Install();
    static void Uninstall();
    static bool IsInstalled();
    // One look at the level: aims and fires when a shot is due. Returns whether it fired.
    static bool Step();
    static int Shots();
};

}  // namespace devtools
