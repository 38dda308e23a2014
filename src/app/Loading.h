#pragma once
// Start-up asset loading: warms the caches so the first level and the main window open without
// visible loading. The level assets (templates used in every level, scene sprites, ball sprite
// sheets) load as a routine that reports progress; the main-screen assets load at once.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/routines/Routine.h"

class Loading {
public:
    static constexpr int GamePrefabCount = 37;
    static const std::array<std::string, GamePrefabCount>& GamePrefabs();

    static bool isLoadGameAsset() { return _isLoadGameAsset; }
    static bool isLoadMainAsset() { return _isLoadMainAsset; }
    // The fraction of the level assets loaded by the running (or last) routine, 0 to 1; the
    // start panel shows it.
    static float Progress() { return s_Progress; }

    // Starts every load in this frame, then waits a frame at a time until all have completed
    // (a failed load counts as completed); progressFunc gets 1 - outstanding / total meanwhile.
    static plat::Routine LoadGameAsset(std::function<void(float)> progressFunc = nullptr);
    static void LoadMainAsset();

    static int CompareSpriteNames(std::string_view nameA, std::string_view nameB);
    static int ParseNumber(std::string_view part);

    // Back to a fresh run; tests only.
    static void Reset();

private:
    static inline bool _isLoadGameAsset = false;
    static inline bool _isLoadMainAsset = false;
    static inline float s_Progress = 0;
};
