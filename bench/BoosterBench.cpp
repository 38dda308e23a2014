// What owning boosters does for a player: the test bot plays main levels 1 to 40 twice, once as a
// new player (no boosters) and once holding one of each booster ball (bomb, rocket pair,
// boomerang trio, colour ball) at the start of every level, with the same seed per level and no
// win streak. The booster balls are handed out before play and fire when hit, cleared or near the
// end of their track.
//
// Figures, one per line:
//   new_player_wins   levels won without boosters
//   booster_wins      levels won holding one of each booster
// The program fails when owning boosters wins fewer levels than not owning them.
#include <cstdio>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "devtools/AutoPlayer.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelRunner.h"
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

bool Win(int level, int boosters) {
    if (GameData::HasMyGameData()) GameController::GameAfresh();
    GameController::Reset();
    LevelRunner::Seed(1000);
    GiveBoosters(boosters);
    if (DailyTaskDataMgr* tasks = DailyTaskDataMgr::Instance()) tasks->winningCount = 0;
    std::string error;
    if (!LevelRunner::LoadByNumber(level, error)) {
        std::fprintf(stderr, "level %d: %s\n", level, error.c_str());
        return false;
    }
    devtools::AutoPlayer::Install();
    LevelRunResult r = LevelRunner::Run(kMaxLogicFrames);
    devtools::AutoPlayer::Uninstall();
    return r.result == "win";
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

    int plain = 0, boosted = 0;
    std::string lost;
    for (int n = 1; n <= kLevels; ++n) {
        const bool a = Win(n, 0);
        const bool b = Win(n, 1);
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
    if (!lost.empty()) std::printf("won only without boosters:%s\n", lost.c_str());
    plat::Engine::Reset();
    return boosted >= plain ? 0 : 1;
}
