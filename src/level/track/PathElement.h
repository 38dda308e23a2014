#pragma once
// The tracks of a level: made from the level file when the level has loaded, stepped from the last
// to the first in every phase, and given back at the end of the level.
#include <vector>

#include "level/elements/BaseElement.h"

class Path;
namespace EventType {
struct LevelLoaded;
}

class PathElement final : public BaseElement {
public:
    explicit PathElement(GameData* playerData);
    void GenerateAllPaths();
    void EarlyUpdateLogic();
    void UpdateLogic();
    void LateUpdateLogic();
    void UpdateRenderPosition(float interpolation);
    void Release();
    // The tracks in level-file order; the index is the track index.
    const std::vector<Path*>& Paths() const { return m_Paths; }

    GameData* m_PlayerData;
    std::vector<Path*> m_Paths;

private:
    void LevelLevelLoadedCallback(const EventType::LevelLoaded& e);
};
