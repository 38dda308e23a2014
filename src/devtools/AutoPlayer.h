#pragma once
// A test bot for headless runs and benchmarks (--autoplay), not part of the game: at a steady
// rate it aims the local player's shooter and fires, through the same clock operations a touch
// uses. It looks along each line of fire for the ball a shot would really hit first and prefers,
// in order: a hit that completes a run of three of the ready ball's colour (nearest the end first),
// a hit that makes a pair, a shot that hits nothing (it only cycles the shooter's balls), and
// last a hit near the tail. Deterministic: it decides from positions, progress and track order.
namespace devtools {

class AutoPlayer {
public:
    // Logic frames between two shots by default (0.3 s).
    static constexpr int kShotInterval = 15;

    // Pace and aim of a person for curve runs: frames between two shots (at least 1), and the
    // largest random turn of each aim in degrees (0 aims exactly). The turns come from the bot's
    // own generator seeded here, so the level's draws and a run's result stay deterministic.
    // Install keeps the settings; ResetSettings restores the defaults.
    static void SetShotInterval(int frames);
    static void SetAimNoise(float degrees, unsigned long long seed);
    static void ResetSettings();

    // Starts the bot in the running engine (an input-phase system); again after Engine::Reset.
    static void Install();
    static void Uninstall();
    static bool IsInstalled();
    // One look at the level: aims and fires when a shot is due. Returns whether it fired.
    static bool Step();
    static int Shots();
};

}  // namespace devtools
