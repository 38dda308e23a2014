#pragma once
// The level clock and switchboard: turns engine frames into fixed 0.02 s logic frames for every
// player slot, hands the interpolation fraction to drawing, and holds the game mode and state
// with the operations that start, pause, continue and leave a level.
#include <cstdint>
#include <string>

enum class LevelType : int;
namespace plat {
struct Vector2;
}

enum class GameMode : int { Single = 0, Multiplayer = 1, Replay = 2 };
enum class GameState : int { Playing = 0, Pausing = 1, Over = 2 };

class GameController {
public:
    // Logic frames run since the process started; never reset (stamps recorded shots).
    static inline int g_CurLogicFrame = 0;
    static inline float g_LogicFrameLen = 0;
    // Accumulated frame time and the time logic has reached. Kept in double: a float sum stops
    // advancing after a few days of uptime, when 1/60 s falls below its resolution.
    static inline double g_RealTime = 0;
    static inline double g_LogicTime = 0;
    static inline GameMode g_GameMode = GameMode::Single;
    static inline GameState g_GameState = GameState::Playing;

    // Most logic frames one engine frame may catch up (0.2 s of play). A longer stall, such as a
    // debugger pause or a suspended window, drops the backlog instead of freezing the app while
    // it replays seconds of logic in one frame.
    static constexpr int MaxCatchUpFrames = 10;

    static void Init();
    // The frame step; `deltaTime` is the engine's frame time in seconds.
    static void Update();
    static void Update(float deltaTime);

    static void EarlyLogicUpdate();
    static void LogicUpdate();
    static void LateLogicUpdate();
    static void UpdateRenderPosition(float interpolation);
    static void RenderUpdate();

    static void SetGameState(GameState state);
    static bool IsPlaying() { return g_GameState == GameState::Playing; }
    static bool IsInTheGame() { return g_GameState != GameState::Over; }
    static void GamePause();
    static void GameContinue();
    static void GamePauseOrContinue();
    static void GameOver();
    static void GameStart();
    // The level-start analytics event's topic for a level type and chapter, and its mode text.
    static std::string StartTopic(LevelType type, int chapter);
    static std::string StartMode();
    static void DeductLife();
    static void GameExit(bool isDeductLife);
    static void GameAfresh();
    static void GameReplay();
    static void TowerRotate(const plat::Vector2& rotation);
    static void TowerShoot();
    static bool IsCanShoot();
    static bool IsCanPlay();

    // The fraction last handed to drawing, in (0, 1].
    static float LastInterpolation() { return s_LastInterpolation; }
    // Logic frames run by the last Update (diagnostics and tests).
    static int LastCatchUp() { return s_LastCatchUp; }
    // Back to process start; tests only.
    static void Reset();

private:
    static inline float s_LastInterpolation = 1;
    static inline int s_LastCatchUp = 0;
};
