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
    void TearDown() override {
        devtools::AutoPlayer::Uninstall();
        GameController::g_GameMode = GameMode::Single;
        LevelRun::TearDown();
    }
    // Plays the level to its end (the bot shooting when `bot`), collecting error lines.
    LevelRunResult Play(const std::string& path, bool bot) {
        plat::Debug::SetSink([this](plat::LogLevel level, const std::string& line) {
            if (level == plat::LogLevel::Error) errors.push_back(line);
        });
        std::string error;
        EXPECT_TRUE(LevelRunner::LoadFile(path, error)) << error;
        if (bot) devtools::AutoPlayer::Install();
        LevelRunResult r = LevelRunner::Run(30000);
        devtools::AutoPlayer::Uninstall();
        plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
        return r;
    }
    // A fresh state that replays `record` on the next Play; false when the record is refused.
    bool PrepareReplay(const std::string& record) {
        Restart();
        ActionManager& am = ActionManager::Instance();
        if (!am.ReadRecordText(record) || !am.RestoreStart()) return false;
        GameController::g_GameMode = GameMode::Replay;
        return true;
    }
    std::vector<std::string> errors;
};
