#pragma once
// The headless app run (game --headless --autoplay --max-levels N), not part of the game: it
// drives the booted app as a player would, through the interface's event system: claims the
// chest the home card shows, taps the home screen's play button, taps Start on the level start
// panel, lets the aiming bot play the level, declines a lost level's revive offer and goes home
// from its lose panel (refilling lives for coins when none is left), answers every other view
// that opens (chests and rewards claimed, offers, tips and lists closed), waits for the home
// screen again, and after N levels quits. It keeps what a summary reports, and stops with an
// error when a view cannot be answered or a won level does not move the saved progress.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace devtools {

class AppAutoRun {
public:
    // Starts the run in the running engine (an input-phase system); with bot the aiming bot
    // plays each level, else nobody shoots.
    static void Install(int maxLevels, bool bot);
    // --seed N: every level of the run starts its generators from N and the level's place in the
    // run, so what a level draws does not hang on how many frames the home screen ran before it
    // (network replies arrive on the wall clock). Without a seed the generators run on.
    static void SetSeed(std::optional<uint32_t> seed);
    // The generators' seed of the run's level at `index` (from 0): the run's seed for the first.
    static uint32_t LevelSeed(uint32_t seed, int index);
    static void Uninstall();
    static bool Finished();
    // The run's summary: levels played, won and lost, the player's coins and lives, every view
    // opened (in the order of its first opening), each level's outcome ("levels": result, logic
    // frames, score, shots, balls cleared) and an error when the run stopped early.
    static void Summarise(nlohmann::ordered_json& out);

    static int Played();
    static int Won();
    static int Lost();
    static const std::vector<std::string>& Screens();
    static const std::string& Error();
    static void Step();
};

}  // namespace devtools
