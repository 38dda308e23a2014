#pragma once
// Authored level files played headless to their end, by the bot or from a shot record, with the
// error lines of the run kept for the test to read.
#include <string>
#include <vector>

#include "LevelRunFixture.h"
#include "devtools/AutoPlayer.h"

class AuthoredLevelRun : public LevelRun {
public:
    static std::string Level(const char* name) {
        return std::string(GAME_DATA_DIR) + "/levels/Authored/" + name + ".json";
    }

protected:
    // Plays the level to its end (the bot shooting when `bot`), collecting error lines.
    LevelRunResult Play(const std::string& path, bool bot) {
        plat::Debug::SetSink([this](plat::LogLevel level, const std::string& line) {
            if (level == plat::LogLevel::Error) errors.push_back(line);
        });
        std::string error;
        EXPECT_TRUE(LevelRunner::LoadFile(path, error)) << error;
        LevelRunResult r = RunLoaded(bot);
        plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
        return r;
    }
    // A bot's run of an authored level: it ended with a result within 20000 frames, shot at
    // least once, and no ball was left without a life state.
    void ExpectEndedByTheBot(const LevelRunResult& r) {
        EXPECT_NE(r.result, "none");
        EXPECT_LT(r.frames, 20000);
        EXPECT_GT(r.shots, 0);
        for (const std::string& e : errors) EXPECT_EQ(e.find("has no life state"), std::string::npos) << e;
    }
    std::vector<std::string> errors;
};
