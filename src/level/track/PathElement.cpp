/*
 * Builds one pooled Path per track record when LevelLoaded arrives, then passes the frame phases
 * on to those paths. The constructor subscribes, the callback fills m_Paths and Release empties
 * it, so the stepping methods do nothing before loading or after release.
 */
#include "level/track/PathElement.h"

#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "level/track/Path.h"

PathElement::PathElement(GameData* playerData_) : BaseElement(playerData_), m_PlayerData(playerData_) {
    m_Paths.reserve(3);
    m_Events.Add(
        TypeEventSystem::Register<EventType::LevelLoaded>(this, &PathElement::LevelLevelLoadedCallback));
}

void PathElement::LevelLevelLoadedCallback(const EventType::LevelLoaded&) {
    GenerateAllPaths();
}

void PathElement::GenerateAllPaths() {
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    if (!level) return;
    // Appends without clearing, so Release must run before another level loads; otherwise the
    // index i given to InitData no longer matches the position in m_Paths.
    for (size_t i = 0; i < level->pathInfos.size(); ++i) {
        Path* path = ObjectPool<Path>::Get();
        path->SetParent(m_PlayerData->PathRoot(), false);
        path->InitData(m_PlayerData, &level->pathInfos[i], level->pathStyle, static_cast<int>(i));
        m_Paths.push_back(path);
    }
}

void PathElement::EarlyUpdateLogic() {
    for (size_t i = m_Paths.size(); i-- > 0;) m_Paths[i]->EarlyUpdateLogic();
}

void PathElement::UpdateLogic() {
    for (size_t i = m_Paths.size(); i-- > 0;) m_Paths[i]->UpdateLogic();
}

void PathElement::LateUpdateLogic() {
    for (size_t i = m_Paths.size(); i-- > 0;) m_Paths[i]->LateUpdateLogic();
}

void PathElement::UpdateRenderPosition(float interpolation) {
    for (size_t i = m_Paths.size(); i-- > 0;) m_Paths[i]->UpdateRenderPosition(interpolation);
}

void PathElement::Release() {
    // The paths came from ObjectPool, so they are released rather than deleted, and before their
    // pointers are dropped.
    for (Path* p : m_Paths) p->Release();
    m_Paths.clear();
}
