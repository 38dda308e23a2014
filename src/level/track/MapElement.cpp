/*
 * Takes a map from the pool when the level-loaded event arrives, hangs it under the map root and
 * gives it the playing level's style, or style 0 when there is no level config; Release hands it
 * back.
 */
#include "level/track/MapElement.h"

#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/track/Map.h"

MapElement::MapElement(GameData* playerData_) : BaseElement(playerData_) {
    m_Events.Add(
        TypeEventSystem::Register<EventType::LevelLoaded>(this, &MapElement::LevelLevelLoadedCallback));
}

void MapElement::LevelLevelLoadedCallback(const EventType::LevelLoaded&) {
    GenerateMap();
}

void MapElement::GenerateMap() {
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    map = ObjectPool<Map>::Get();
    map->SetParent(playerData->MapRoot(), false);
    map->InitData(playerData, level ? level->mapStyle : 0);
}

void MapElement::Release() {
    if (map) map->Release();
}
