/*
 * Builds a level's triggers when LevelLoaded arrives and passes the frame phases on to them. The
 * constructor subscribes, the callback creates one trigger per record, and Release hands them back
 * and empties the list.
 */
#include "level/track/TriggerElement.h"

#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/track/WallTrigger.h"

TriggerElement::TriggerElement(GameData* playerData_) : BaseElement(playerData_) {
    m_Events.Add(
        TypeEventSystem::Register<EventType::LevelLoaded>(this, &TriggerElement::LevelLoadedCallback));
}

void TriggerElement::LevelLoadedCallback(const EventType::LevelLoaded&) {
    GenerateAllTrigger();
}

void TriggerElement::GenerateAllTrigger() {
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    if (!level) return;
    // Adds to the existing list, so Release has to come before the next load or the old triggers
    // would keep being stepped.
    for (const TriggerInfo& info : level->triggerInfos) CreateTrigger(info);
}

void TriggerElement::CreateTrigger(const TriggerInfo& info) {
    // Every record becomes a wall, whatever its style.
    WallTrigger* trigger = ObjectPool<WallTrigger>::Get();
    trigger->SetParent(playerData->TriggerRoot(), false);
    trigger->InitData(playerData, info);
    triggers.push_back(trigger);
}

void TriggerElement::UpdateLogic() {
    // The comparison happens before the decrement, so the unsigned index ends after element 0 and
    // an empty list runs no pass.
    for (size_t i = triggers.size(); i-- > 0;) triggers[i]->UpdateLogic();
}

void TriggerElement::LateUpdateLogic() {
    for (size_t i = triggers.size(); i-- > 0;) triggers[i]->LateUpdateLogic();
}

void TriggerElement::RenderUpdate() {
    for (size_t i = triggers.size(); i-- > 0;) triggers[i]->UpdateRender();
}

void TriggerElement::Release() {
    // Pooled objects are released, not deleted; clearing afterwards keeps later updates from
    // reaching them.
    for (BaseTrigger* t : triggers) t->Release();
    triggers.clear();
}
