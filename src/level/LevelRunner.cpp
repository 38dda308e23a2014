/*
 * Runs a single level in the engine and reports how it went. Prepare builds the scene and installs
 * the per-frame entry that Run drives through Engine::Tick, so it must come first; then Seed, one
 * of the Load methods, and Run. The Load methods share the LevelManager singleton, and on failure
 * they hand its last error to the caller. ReadOutcome takes the figures from the playing level's
 * data, and Outcome and Summarise turn them into text or JSON.
 */
#include "level/LevelRunner.h"

#include <cstdint>
#include <cstdlib>

#include "app/configs/GlobalConfig.h"
#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/SRandom.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "fx/SoundManager.h"
#include "hud/SettingManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/LevelManager.h"
#include "level/elements/ResultElement.h"
#include "level/elements/ScoreElement.h"
#include "platform/audio/AudioComponents.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/tween/Tween.h"
#include "ui/UIComponents.h"

void LevelRunner::Prepare() {
    // The level's templates carry colliders and sound sources.
    plat::RegisterPhysicsComponents();
    plat::RegisterAudioComponents();
    RegisterGameUIComponents();
    GameController::Init();
    ResultElement::autoDeclineContinue = true;
    SettingManager::Instance().Init();
    SoundManager::CreateInstance();
    // The level's music starts with the level (once per process).
    static auto* music = new TypeEventUnregister<EventType::GameStart>(
        TypeEventSystem::Register<EventType::GameStart>(+[](const EventType::GameStart&) {
            if (SoundManager* sm = SoundManager::Instance()) sm->PlayGameBG();
        }));
    (void)music;
    // An existing scene root is kept, so calling Prepare again does not build a second scene.
    if (!GameRoot::Instance()) GameRoot::CreateScene(GameData::PlayerCount);
    // The level's first tween (the opening camera) steps in the frame it starts, as every later one
    // does: a level played again in this process keeps the same camera, and so the same aim.
    plat::Tweens::Install();
    // The level logic runs before the timers in each engine frame; swapping the two would shift
    // timer callbacks against logic frames.
    plat::Engine::SetFrameEntry([] {
        GameController::Update();
        TimerManager::Instance().Update();
    });
}

void LevelRunner::Seed(uint32_t seed) {
    // Two separate generators take the same seed. Leaving either out would let draws of an earlier
    // run carry over into this one.
    GameData::g_Random = SRandom(seed);
    EngineRandom::InitState(seed);
}

bool LevelRunner::LoadByNumber(int levelNumber, std::string& error) {
    const auto* count = GlobalConfig::GetData(Global_Key::Level_Count);
    // Without the Level_Count entry the count is 0, so every number is refused with the range
    // shown as 1..0.
    int levels = count ? count->value_int : 0;
    if (levelNumber < 1 || levelNumber > levels) {
        error = "level " + std::to_string(levelNumber) + ": main levels are numbered 1.." +
                std::to_string(levels);
        return false;
    }
    auto [theme, index] = LevelManager::GetThemeAndIndex(levelNumber);
    LevelManager& lm = LevelManager::Instance();
    // The runner plays the chapter file, not the variant the saved skill level would choose.
    lm.fixedDifficulty = DifficultyControl::Difficulty::Normal;
    // The flags set on the singleton stay set after this call, so LoadAfresh plays by them too.
    lm.useSavedTargets = false;
    if (!lm.LoadLevel(LevelType::Theme, theme, index, false)) {
        error = lm.LastError();
        return false;
    }
    return true;
}

bool LevelRunner::LoadByType(const std::string& levelType, int number, std::string& error) {
    LevelType type = LevelType::Event;
    int theme = 0;
    // The prefix "event:" is six characters long, so "event:12" gives theme 12. Text that does not
    // start with a number gives theme 0. The type stays Event, as set above.
    if (levelType.rfind("event:", 0) == 0)
        theme = std::atoi(levelType.c_str() + 6);
    else if (levelType == "miner")
        type = LevelType::MinerChallenge;
    else if (levelType == "clown")
        type = LevelType::Clown;
    else if (levelType == "mole")
        type = LevelType::Mole;
    else if (levelType == "christmas")
        type = LevelType::Christmas;
    else {
        error = "unknown level type '" + levelType + "'";
        return false;
    }
    if (number < 1) {
        error = levelType + ": levels are numbered from 1";
        return false;
    }
    LevelManager& lm = LevelManager::Instance();
    lm.useSavedTargets = false;
    // Numbers here count from 1 and LevelManager's from 0: number 3 loads index 2.
    if (!lm.LoadLevel(type, theme, number - 1, false)) {
        error = lm.LastError();
        return false;
    }
    return true;
}

bool LevelRunner::LoadFile(const std::string& path, std::string& error) {
    LevelManager& lm = LevelManager::Instance();
    lm.useSavedTargets = false;
    if (!lm.LoadLevelFile(path)) {
        error = lm.LastError();
        return false;
    }
    return true;
}

LevelRunResult LevelRunner::Run(int maxLogicFrames) {
    LevelRunResult r;
    r.loaded = true;
    // Stands in until the level has started, so that the frame count below is defined even if it
    // never does.
    int startFrame = GameController::g_CurLogicFrame;
    bool started = false;
    // Loading and the opening take a bounded number of engine frames; the cap only guards
    // against a level that never starts.
    const int64_t maxEngineFrames = static_cast<int64_t>(maxLogicFrames) * 4 + 2000;
    for (int64_t i = 0; i < maxEngineFrames && !plat::Application::quitRequested(); ++i) {
        plat::Engine::Tick();
        // A level counts as started once its data exists, is not in the "over" state and the
        // loading sequence has ended. Only then is the logic frame taken as the zero point, so
        // frames spent loading do not use up maxLogicFrames.
        if (!started && GameData::HasMyGameData() && !GameData::MyGameData()->StateEquals("over") &&
            !LevelManager::Instance().IsLoadingRoutineRunning()) {
            started = true;
            startFrame = GameController::g_CurLogicFrame;
        }
        if (started && GameController::g_CurLogicFrame - startFrame >= maxLogicFrames) break;
        // Tested only after the start, so an Over state left by a previous level cannot end this
        // run early.
        if (started && GameController::g_GameState == GameState::Over) break;
    }
    r.frames = GameController::g_CurLogicFrame - startFrame;
    ReadOutcome(r);
    return r;
}

void LevelRunner::ReadOutcome(LevelRunResult& r) {
    if (!GameData::HasMyGameData()) return;
    GameData* data = GameData::MyGameData();
    // While the level is undecided Result() holds no value and the word stays "none".
    if (data->Result().has_value()) r.result = *data->Result() ? "win" : "lose";
    r.score = data->m_ScoreElement->Score();
    r.shots = data->m_ResultElement->shootCount;
    r.cleared = data->m_ResultElement->clearCount;
}

std::string LevelRunner::Outcome(const LevelRunResult& r) {
    // For example "win,1200,3400,25,90". ActionManager accepts an outcome only in this form, so a
    // change of order or count must be made there too.
    return r.result + "," + std::to_string(r.frames) + "," + std::to_string(r.score) + "," +
           std::to_string(r.shots) + "," + std::to_string(r.cleared);
}

void LevelRunner::Summarise(const LevelRunResult& r, nlohmann::ordered_json& out) {
    out["result"] = r.result;
    out["frames"] = r.frames;
    out["score"] = r.score;
    out["shots"] = r.shots;
    out["cleared"] = r.cleared;
}
