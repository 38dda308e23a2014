#pragma once
// Plays one level in the running engine until it ends or a number of logic frames has run, and
// reports the outcome: the game executable's level mode and the level benchmark use it.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

struct LevelRunResult {
    bool loaded = false;
    std::string error;            // why the level could not be loaded
    std::string result = "none";  // "win", "lose" or "none"
    int frames = 0;               // logic frames run
    int score = 0;
    int shots = 0;
    int cleared = 0;
};

class LevelRunner {
public:
    // Builds the level scene once (scene root, clock) in an initialised engine.
    static void Prepare();
    // Seeds the level's generator and the engine's random before a run, so that a level played
    // with the same seed and shots repeats exactly (the game itself seeds with 1000).
    static void Seed(uint32_t seed);
    // Loads a main level by its global number (from 1), as its chapter file (whatever variant
    // the player's skill level would choose), or a level file.
    static bool LoadByNumber(int levelNumber, std::string& error);
    static bool LoadFile(const std::string& path, std::string& error);
    // Loads level `number` (from 1) of the mode a --level-type names (see RunOptions).
    static bool LoadByType(const std::string& levelType, int number, std::string& error);
    // Ticks engine frames until the level is over or maxLogicFrames logic frames have run.
    static LevelRunResult Run(int maxLogicFrames);
    // Reads the playing level's result, score, shots and cleared balls into `r`.
    static void ReadOutcome(LevelRunResult& r);
    // "<result>,<frames>,<score>,<shots>,<cleared>": what a record's end item carries of its run.
    static std::string Outcome(const LevelRunResult& r);
    // Fills the summary keys of a run.
    static void Summarise(const LevelRunResult& r, nlohmann::ordered_json& out);
};
