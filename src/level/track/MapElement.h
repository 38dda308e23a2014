#pragma once
// Builds the level's background picture when the level has loaded and gives it back at the end.
#include "level/elements/BaseElement.h"

class Map;
namespace EventType {
struct LevelLoaded;
}

class MapElement final : public BaseElement {
public:
    explicit MapElement(GameData* playerData);
    void GenerateMap();
    void Release();
    // The current level's map; stays after a release until the next level replaces it.
    Map* GetMap() const { return map; }

private:
    void LevelLevelLoadedCallback(const EventType::LevelLoaded& e);
    Map* map = nullptr;
};
