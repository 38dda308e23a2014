#pragma once
// Command-line options of the game executable. Parsing is strict: an unknown flag, a missing
// value or a malformed number is an error (the caller prints Usage() and exits with 2).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RunOptions {
    bool headless = false;
    std::optional<int> maxFrames;  // --max-frames N (N >= 1)
    std::optional<int> level;      // --level N (N >= 0)
    std::string levelFile;         // --level-file PATH
    // --level-type TYPE: with --level N, level N (from 1) of an event ("event:ID", ID its
    // EventConfig row) or map N of a ranking-event mode ("miner", "clown", "mole", "christmas");
    // empty for main levels.
    std::string levelType;
    bool autoplay = false;         // --autoplay
    std::string recordPath;        // --record PATH
    std::string replayPath;        // --replay PATH
    std::optional<uint64_t> seed;  // --seed N
    std::optional<int> maxLevels;  // --max-levels N: the app run plays N levels from home
    std::optional<float> botPace;  // --bot-pace SECONDS: the bot's time between shots (> 0)
    float botNoise = 0;            // --bot-noise DEGREES: the bot's largest aim error (>= 0)
    std::string teamScript;        // --team-script STEPS: team steps after booting (devtools/TeamScript)
    bool sortBalls = false;        // --sort-balls: the sort-the-balls prototype scene
    bool devScene = false;         // --dev-scene: the developer test scene instead of the app
    bool help = false;             // --help / -h

    // The level the options name, as a shot record names it: "main level N" or, for a file,
    // "level file #<hash of its content>"; empty when there is none or the file cannot be read.
    std::string LevelRef() const;

    // Frames to run: --max-frames, else 600 headless, else 0 (until the window closes).
    int FrameLimit(bool runningHeadless) const;

    // Parses argv[1..]; on failure returns false with a one-line reason in error.
    static bool Parse(const std::vector<std::string>& args, RunOptions& out, std::string& error);
    static bool Parse(int argc, char** argv, RunOptions& out, std::string& error);
    static std::string Usage(const std::string& program);
};
