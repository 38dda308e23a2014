// What owning boosters does for a player: the test bot plays main levels 1 to 40 twice, once as a
// new player (no boosters) and once holding one of each booster ball (bomb, rocket pair,
// boomerang trio, colour ball) at the start of every level, with the same seed per level and no
// win streak. The booster balls are handed out before play and fire when hit, cleared or near the
// end of their track.
//
// Figures, one per line:
//   new_player_wins   levels won without boosters
//   booster_wins      levels won holding one of each booster
//   replays_identical every boosted run recorded and replayed (for a player who owns no boosters:
//                     the record carries the stock) ends exactly as it was played
// The program fails when owning boosters wins fewer levels than not owning them, or when a
// replay differs.
#include <cstdio>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "devtools/AutoPlayer.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelRunner.h"
#include "level/action/ActionManager.h"
#include "platform/anim/AnimComponents.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UISystem.h"
#include "progression/DailyTaskDataMgr.h"

namespace {
constexpr int kLevels = 40;
constexpr int kMaxLogicFrames = 30000;

void GiveBoosters(int n) {
    for (AssetType t :
         {AssetType::GainBomb, AssetType::GainRocket, AssetType::Boomerang, AssetType::ColoursBall})
        AssetDataMgr::GetAssetData(t).SetCount(n);
}

bool Same(const LevelRunResult& a, const LevelRunResult& b) {
    return a.result == b.result && a.frames == b.frames && a.score == b.score && a.shots == b.shots &&
           a.cleared == b.cleared;
}

// Plays `level` with the bot (recording it) or replays `record` when one is given.
LevelRunResult Play(int level, int boosters, std::string* record, const std::string* replay) {
    if (GameData::HasMyGameData()) GameController::GameAfresh();
    GameController::Reset();
    LevelRunner::Seed(1000);
    GiveBoosters(boosters);
    if (DailyTaskDataMgr* tasks = DailyTaskDataMgr::Instance()) tasks->winningCount = 0;
    ActionManager& am = ActionManager::Instance();
    if (replay) {
        if (!am.ReadRecordText(*replay) || !am.RestoreStart()) return {};
        GameController::g_GameMode = GameMode::Replay;
    } else {
        am.BeginRecord(1000);
    }
    std::string error;
    if (!LevelRunner::LoadByNumber(level, error)) {
        std::fprintf(stderr, "level %d: %s\n", level, error.c_str());
        GameController::g_GameMode = GameMode::Single;
        return {};
    }
    if (!replay) devtools::AutoPlayer::Install();
    LevelRunResult r = LevelRunner::Run(kMaxLogicFrames);
    devtools::AutoPlayer::Uninstall();
    GameController::g_GameMode = GameMode::Single;
    if (record) *record = am.RecordText();
    return r;
}
}  // namespace

int main() {
    plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
    plat::Application::SetDataPath(GAME_DATA_DIR);
    plat::Engine::Options eo;
    eo.headless = true;
    eo.virtualClock = true;
    plat::Engine::Init(eo);
    plat::RegisterUIComponents();
    plat::RegisterAnimComponents();
    LevelRunner::Prepare();

    int plain = 0, boosted = 0, identical = 0;
    std::string lost, differ;
    for (int n = 1; n <= kLevels; ++n) {
        const bool a = Play(n, 0, nullptr, nullptr).result == "win";
        std::string record;
        const LevelRunResult played = Play(n, 1, &record, nullptr);
        const bool b = played.result == "win";
        const LevelRunResult replayed = Play(n, 0, nullptr, &record);
        if (Same(replayed, played)) {
            ++identical;
        } else {
            differ += ' ';
            differ += std::to_string(n);
            std::fprintf(
                stderr,
                "level %d: played %s %d frames score %d shots %d cleared %d; replayed %s %d %d %d %d\n", n,
                played.result.c_str(), played.frames, played.score, played.shots, played.cleared,
                replayed.result.c_str(), replayed.frames, replayed.score, replayed.shots, replayed.cleared);
        }
        plain += a;
        boosted += b;
        if (a && !b) {
            lost += ' ';
            lost += std::to_string(n);
        }
    }
    std::printf("levels 1-%d with the bot\n", kLevels);
    std::printf("new_player_wins %d\n", plain);
    std::printf("booster_wins %d\n", boosted);
    std::printf("replays_identical %d of %d\n", identical, kLevels);
    if (!lost.empty()) std::printf("won only without boosters:%s\n", lost.c_str());
    if (!differ.empty()) std::printf("replays that differ:%s\n", differ.c_str());
    plat::Engine::Reset();
    return boosted >= plain && identical == kLevels ? 0 : 1;
}
