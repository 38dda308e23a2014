#include "level/elements/BossElement.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"

BossElement::BossElement(GameData* playerData_) : BaseElement(playerData_) {
    m_Events.Add(TypeEventSystem::Register<EventType::LevelLoaded>(this, &BossElement::LevelLoadedCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::OpeningStageChange>(
        this, &BossElement::OpeningStageChangeCallback));
}

void BossElement::Release() {
    m_Style = 0;
}

void BossElement::EarlyUpdateLogic() {}
void BossElement::UpdateLogic() {}
void BossElement::LateUpdateLogic() {}
void BossElement::UpdateRenderPosition(float) {}

void BossElement::LevelLoadedCallback(const EventType::LevelLoaded&) {}

void BossElement::OpeningStageChangeCallback(const EventType::OpeningStageChange&) {}
