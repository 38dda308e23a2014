#pragma once
// Time, screen, application and the frame driver of the engine stand-in.
#include <functional>
#include <string>

namespace plat {

class Component;
class GameObject;

class Time {
public:
    static float deltaTime() { return s_Delta; }
    static float unscaledDeltaTime() { return s_UnscaledDelta; }
    static float time() { return static_cast<float>(s_Time); }
    static float unscaledTime() { return static_cast<float>(s_UnscaledTime); }
    static double unscaledTimeAsDouble() { return s_UnscaledTime; }
    // Seconds since start-up on the frame clock (virtual in headless runs).
    static float realtimeSinceStartup() { return static_cast<float>(s_UnscaledTime); }
    static int frameCount() { return s_FrameCount; }
    static float timeScale() { return s_TimeScale; }
    static void SetTimeScale(float s) { s_TimeScale = s < 0 ? 0 : s; }

private:
    friend class Engine;
    static inline float s_Delta = 0, s_UnscaledDelta = 0, s_TimeScale = 1;
    static inline double s_Time = 0, s_UnscaledTime = 0;
    static inline int s_FrameCount = 0;
};

class Screen {
public:
    static int width() { return s_Width; }
    static int height() { return s_Height; }
    static void SetSize(int w, int h) { s_Width = w; s_Height = h; }

private:
    static inline int s_Width = 1080, s_Height = 1920;
};

class Application {
public:
    static int targetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_TargetFrameRate = fps; }
    static void Quit() { s_QuitRequested = true; }
    static bool quitRequested() { return s_QuitRequested; }
    static bool isFocused() { return s_Focused; }
    static bool isHeadless() { return s_Headless; }

    // Callbacks of the host: focus changes and quitting.
    static int AddFocusListener(std::function<void(bool)> fn);
    static int AddQuitListener(std::function<void()> fn);
    static void RemoveListener(int id);
    // Called by the platform backend (and tests) when focus changes or the app quits.
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    // Hands a web address to the system browser. This layer has no browser of its own: the
    // address is logged and kept as the last one opened.
    static void OpenURL(const std::string& url);
    static const std::string& lastOpenedURL() { return s_LastURL; }

    // Folder of authored data (level files, tables, templates); GAME_DATA_DIR overrides.
    static const std::string& dataPath();
    static void SetDataPath(std::string path);
    // Folder for the player's files (store, cloud copy, logs); GAME_USER_DIR overrides,
    // else $XDG_DATA_HOME/ballchain or ~/.local/share/ballchain. Created on first use.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);

private:
    static inline std::string s_LastURL;
    friend class Engine;
    static inline int s_TargetFrameRate = 60;
    static inline bool s_QuitRequested = false, s_Focused = true, s_Headless = true;
};

// Frame phases: systems run in ascending order each frame.
namespace FramePhase {
constexpr int Input = 0;
constexpr int Entry = 100;      // the game's registered per-frame entry
constexpr int Components = 200;
constexpr int Routines = 300;
constexpr int Loaders = 350;    // asynchronous load completions
constexpr int Tweens = 400;
constexpr int Late = 500;
constexpr int Render = 900;
}  // namespace FramePhase

class Engine {
public:
    struct Options {
        bool headless = true;
        // Virtual clock: every frame advances by 1/targetFrameRate, whatever the wall clock says.
        bool virtualClock = true;
        // Pace frames to the target rate with sleeps (windowed runs).
        bool paceFrames = false;
    };
    static void Init(const Options& opt);
    static const Options& options();

    // Adds a system run every frame in phase order; returns an id for RemoveSystem.
    static int AddSystem(int phase, std::function<void()> fn);
    static void RemoveSystem(int id);
    // The game's single per-frame entry point (phase Entry).
    static void SetFrameEntry(std::function<void()> fn);

    // Runs one frame: time, systems by phase, deferred destruction, pending scene load.
    static void Tick();
    // Runs frames until quit is requested or maxFrames (when > 0) have run; returns frames run.
    static int Run(int maxFrames = 0);

    // Deferred destruction queue.
    static void QueueDestroy(GameObject* obj);
    static void FlushDestroyed();
    // Per-frame component updates.
    static void RegisterUpdate(Component* c);
    static void UnregisterUpdate(Component* c);
    static size_t updateCount();
    static void SetUpdateSlot(Component* c, int slot);

    // Clears all engine state (scenes, systems, time); for tests. Hooks added with OnReset
    // run first, so facilities can drop their own state and re-install their systems.
    static void Reset();
    static void OnReset(std::function<void()> hook);
    static bool inFrame();
};

}  // namespace plat
