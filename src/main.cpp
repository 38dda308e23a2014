// The game executable. With --level or --level-file it plays that level (headless runs print
// the outcome); without one it boots the app (boot scene, loading, main window).
#include <cmath>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/AppScenes.h"
#include "app/DataFolderCheck.h"
#include "app/RunOptions.h"
#include "devtools/AppAutoRun.h"
#include "devtools/AutoPlayer.h"
#include "devtools/TeamScript.h"
#include "devtools/TestScene.h"
#include "devtools/sortball/SortBallScene.h"
#include "level/GameController.h"
#include "level/LevelRunner.h"
#include "level/action/ActionManager.h"
#include "platform/anim/AnimComponents.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Render.h"
#include "platform/render/RenderBackend.h"
#include "platform/sdk/PublisherSdkSaves.h"
#include "platform/store/DataPath.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UISystem.h"
#include "services/LumatraSdkTool.h"

using namespace plat;

namespace {
// --bot-pace / --bot-noise: a person's pace and aim for the bot (frames are 0.02 s).
void SetBotPace(const RunOptions& opt) {
    if (opt.botPace)
        devtools::AutoPlayer::SetShotInterval(static_cast<int>(std::lround(*opt.botPace / 0.02f)));
    devtools::AutoPlayer::SetAimNoise(opt.botNoise, opt.seed.value_or(1000) ^ 0xA5A5A5A5ull);
}
}  // namespace

int main(int argc, char** argv) {
    RunOptions opt;
    std::string error;
    if (!RunOptions::Parse(argc, argv, opt, error)) {
        std::cerr << "game: " << error << "\n" << RunOptions::Usage("game");
        return 2;
    }
    if (opt.help) {
        std::cout << RunOptions::Usage("game");
        return 0;
    }

    // The data folder is found from the executable's location, so the game runs from any folder.
    Application::SetDataPath(DataPath::Locate().string());
    const std::string dataProblem = DataFolderCheck::Problem(Application::dataPath());

    auto backend = Render::CreateBackend(!opt.headless);
    bool headless = backend->isHeadless();
    Engine::Options eo;
    eo.headless = headless;
    eo.virtualClock = headless;
    eo.paceFrames = !headless;
    Engine::Init(eo);
    // A headless run's device and network clocks follow its frame clock, so that what is timed in
    // the game passes alike in every run of one seed, however fast the machine plays it.
    if (headless) DeviceClock::FollowFrames(true);
    RegisterUIComponents();
    RegisterAnimComponents();
    Render::Install(std::move(backend));
    // A window run opens the sound device (silent, with one log line, when there is none);
    // headless runs are silent.
    Audio::Init(!headless);

    nlohmann::ordered_json summary;
    bool levelMode = opt.level.has_value() || !opt.levelFile.empty();
    int exitCode = 0;
    error.clear();
    if (levelMode) {
        LevelRunner::Prepare();
        // --seed N: the level's generator starts from N instead of the game's fixed seed.
        if (opt.seed) LevelRunner::Seed(static_cast<uint32_t>(*opt.seed));
        // Shot record and replay: a record begins before the level loads (its seeded draws are
        // part of it); a replay restores the recorded frame counter and generators, then plays
        // the shots back instead of a player or the bot. A record that cannot reproduce its run
        // on this level is refused before anything plays.
        bool replay = !opt.replayPath.empty();
        const std::string levelRef = replay || !opt.recordPath.empty() ? opt.LevelRef() : std::string();
        ActionManager& actions = ActionManager::Instance();
        bool ok = dataProblem.empty();
        if (!ok) {
            error = dataProblem;
        } else if (replay) {
            std::string warning;
            if (!actions.ReadActionsFromFile(opt.replayPath)) {
                error = "cannot replay " + opt.replayPath + ": the record cannot be read";
                if (!actions.ReadError().empty()) error += ": " + actions.ReadError();
                ok = false;
            } else if (!levelRef.empty() && !actions.CheckReplay(levelRef, error, warning)) {
                // (Without a level reference the level file is unreadable; the loader reports it.)
                error = "cannot replay " + opt.replayPath + ": " + error;
                ok = false;
            } else {
                if (!warning.empty()) std::cerr << "game: " << opt.replayPath << ": " << warning << "\n";
                actions.RestoreStart();
                GameController::g_GameMode = GameMode::Replay;
                // A replay settles nothing: whatever the level shows again (an offer, a banner)
                // changes the player's saved data in memory only.
                PublisherSdkSaves::Hold(true);
            }
        } else if (!opt.recordPath.empty()) {
            actions.BeginRecord(static_cast<uint32_t>(opt.seed.value_or(1000)), levelRef);
        }
        if (ok)
            ok = !opt.levelFile.empty()   ? LevelRunner::LoadFile(opt.levelFile, error)
                 : !opt.levelType.empty() ? LevelRunner::LoadByType(opt.levelType, *opt.level, error)
                                          : LevelRunner::LoadByNumber(*opt.level, error);
        LevelRunResult run;
        if (ok) {
            // Headless runs stop after --max-frames logic frames; the default (30000, ten minutes of
            // level time) lets every level reach its end. A window plays on.
            int limit = opt.maxFrames ? *opt.maxFrames : (headless ? 30000 : 1 << 30);
            // --autoplay: the test bot aims and fires in place of a player.
            if (opt.autoplay && !replay) {
                SetBotPace(opt);
                devtools::AutoPlayer::Install();
            }
            run = LevelRunner::Run(limit);
            devtools::AutoPlayer::Uninstall();
            // The runner's own cap is there to end a level that would never end: reaching it
            // without a result is a soft-lock, not a run that was cut short on purpose.
            if (!opt.maxFrames && headless && run.result == "none") {
                error = "the level reached the runner's cap of " + std::to_string(limit) +
                        " logic frames without a result";
                exitCode = 1;
            }
            if (!replay && !opt.recordPath.empty()) actions.NoteOutcome(LevelRunner::Outcome(run));
            if (!replay && !opt.recordPath.empty() && !actions.SaveActionsToFile(opt.recordPath)) {
                error = "cannot write the record " + opt.recordPath;
                exitCode = 1;
            }
            // A recorded shot left unperformed when its frame has passed, or when the level has
            // ended: the replay went another way than the recorded run.
            const size_t missed = !replay ? 0
                                  : run.result != "none"
                                      ? actions.Queue().size()
                                      : actions.MissedActions(GameController::g_CurLogicFrame - 1);
            if (missed > 0) {
                error = "the replay of " + opt.replayPath +
                        " did not follow its record: " + std::to_string(missed) +
                        " recorded action(s) were never performed";
                exitCode = 1;
            } else if (replay && !actions.RecordedOutcome().empty() &&
                       actions.RecordedOutcome() != LevelRunner::Outcome(run)) {
                error = "the replay of " + opt.replayPath + " did not reach its recorded result: recorded " +
                        actions.RecordedOutcome() + ", replayed " + LevelRunner::Outcome(run) +
                        " (result,frames,score,shots,cleared)";
                exitCode = 1;
            }
        } else {
            exitCode = 1;
        }
        if (!error.empty()) std::cerr << "game: " << error << "\n";
        Render::Uninstall();
        LevelRunner::Summarise(run, summary);
        if (!error.empty()) summary["error"] = error;
    } else {
        // The app boots as on a phone: boot scene, start-up loading, main window. The old
        // developer scene stays behind --dev-scene.
        if (!dataProblem.empty()) {
            std::cerr << "game: " << dataProblem << "\n";
            Render::Uninstall();
            summary["result"] = "none";
            summary["frames"] = 0;
            summary["error"] = dataProblem;
            exitCode = 1;
        } else {
            if (opt.sortBalls)
                devtools::SortBallScene::Build();
            else if (opt.devScene)
                devtools::TestScene::Build();
            else
                AppScenes::Boot();
            // --max-levels N: play N levels from the home screen as a player would, then quit.
            const bool appRun = opt.maxLevels && !opt.devScene && !opt.sortBalls;
            if (appRun) {
                // The levels of the run draw from --seed, and the bot keeps --bot-pace and --bot-noise.
                if (opt.seed) LevelRunner::Seed(static_cast<uint32_t>(*opt.seed));
                SetBotPace(opt);
                if (opt.seed) devtools::AppAutoRun::SetSeed(static_cast<uint32_t>(*opt.seed));
                devtools::AppAutoRun::Install(*opt.maxLevels, opt.autoplay);
            }
            const bool teamRun = !opt.teamScript.empty() && !appRun && !opt.devScene && !opt.sortBalls;
            if (teamRun) devtools::TeamScript::Install(opt.teamScript);
            int frames = Engine::Run((appRun || teamRun) && !opt.maxFrames ? 0 : opt.FrameLimit(headless));
            // A headless run that reached its frame limit ends as a quit does (saves included).
            if (!Application::quitRequested()) Application::NotifyQuit();
            // A score commit sent by the last level gets a few seconds to reach the services: the
            // one quit wait for every request in flight.
            LumatraSdkTool::FlushAtQuit();
            std::string scene = SceneManager::ActiveScene().name();
            Render::Uninstall();
            summary["result"] = "none";
            summary["frames"] = frames;
            summary["score"] = 0;
            summary["shots"] = 0;
            summary["cleared"] = 0;
            summary["scene"] = scene;
            if (teamRun) {
                devtools::TeamScript::Summarise(summary);
                devtools::TeamScript::Uninstall();
            }
            if (appRun) {
                devtools::AppAutoRun::Summarise(summary);
                devtools::AppAutoRun::Uninstall();
                if (!devtools::AppAutoRun::Error().empty()) exitCode = 1;
            }
        }
    }
    // The player's data that could not be written is lost when the process ends: a run that
    // failed to save did not succeed, whatever it played.
    if (const int failed = KeyValueStore::FailedSaves(); failed > 0) {
        std::string why = "saving the player's data failed " + std::to_string(failed) +
                          " time(s): " + KeyValueStore::LastSaveError();
        std::cerr << "game: " << why << "\n";
        const std::string earlier = summary.contains("error") ? summary["error"].get<std::string>() : "";
        summary["error"] = earlier.empty() ? why : earlier + "; " + why;
        exitCode = 1;
    }
    summary["level"] = opt.level ? nlohmann::ordered_json(*opt.level) : nlohmann::ordered_json(nullptr);
    summary["headless"] = headless;
    // Options accepted before their features exist are echoed back.
    if (!opt.levelFile.empty()) summary["levelFile"] = opt.levelFile;
    if (!opt.levelType.empty()) summary["levelType"] = opt.levelType;
    if (opt.autoplay) summary["autoplay"] = true;
    if (!opt.recordPath.empty()) summary["record"] = opt.recordPath;
    if (!opt.replayPath.empty()) summary["replay"] = opt.replayPath;
    if (opt.seed) summary["seed"] = *opt.seed;
    std::cout << summary.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    // Tear the scene down while the registries it unregisters from still exist.
    Engine::Reset();
    Audio::Shutdown();
    return exitCode;
}
