#pragma once
// The application's flow between its two places, the main window and a level: it takes over
// from GameStart one frame after the data start-up, enters the main window (returning player)
// or the first level (first launch), decides what follows a finished level, brings the player
// back when a level is left, and once per run checks whether the cloud copy of the player's
// data is further on than the local one.
#include <cstdint>
#include <string>

#include "core/EventType.h"
#include "core/Singleton.h"
#include "core/Timer.h"
#include "core/TypeEventSystem.h"
#include "platform/routines/Routine.h"

enum class LevelType : int;

class GameManager : public Singleton<GameManager> {
public:
    int64_t m_StartSystemTime = 0;

    void Init();
    void EnterGame();
    plat::Routine IE_FirstEnterGameWindow();
    plat::Routine IE_EnterMainWindow();
    plat::Routine IE_CheckCloudStorageStatus();
    // Started on the game-quit event: back from a left level to the main window.
    plat::Routine IE_ReturnMain();

    static void InitPlayerData();
    static void ReleaseScene();

    // Starts the player's current main level.
    void PlayCurrentLevel();
    // Why the last level started from the app did not start ("" when it did, or while it loads).
    const std::string& LevelStartError() const { return m_LevelStartError; }
    // Loads a level from the main window (the level start panel's Start).
    void PlayLevel(LevelType levelType, int theme, int level);
    // Opens the cached main window on a page (1 the explore page, 2 the shop page).
    static void OpenMainWindow(int tabIndex);
    // Whether the cloud record (the text of a LevelDataMgr) is further on than the local data.
    static bool IsCloudFurtherOn(const std::string& levelRecordText);

    // Runs once the flow's routines host (GameStart) exists; tests use the counts.
    int enterCount() const { return m_EnterCount; }

private:
    void OnGameResultComplete(const EventType::GameResultComplete& e);
    void OnGameQuit(const EventType::GameQuit& e);
    // Writes the cloud archive's entries into the store and makes every manager read again.
    static void RestoreCloudCopy();
    plat::Routine IE_PlayLevel(LevelType levelType, int theme, int level);

    TypeEventUnregister<EventType::GameStart> m_OnStart;
    TypeEventUnregister<EventType::GameResultComplete> m_OnResult;
    TypeEventUnregister<EventType::GameQuit> m_OnQuit;
    TimerHandle m_ExitTimer;
    bool m_PlayStarting = false;  // a Play press is loading its level
    std::string m_LevelStartError;
    int m_EnterCount = 0;
};
