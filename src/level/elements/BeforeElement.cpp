#include "level/elements/BeforeElement.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"

BeforeElement::BeforeElement(GameData* playerData_) : BaseElement(playerData_) {
    m_Events.Add(
        TypeEventSystem::Register<EventType::LevelLoaded>(this, &BeforeElement::LevelLoadedCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::GameStart>(this, &BeforeElement::GameStartCallback));
}

void BeforeElement::Release() {}

void BeforeElement::LevelLoadedCallback(const EventType::LevelLoaded&) {}

void BeforeElement::GameStartCallback(const EventType::GameStart&) {}

bool BeforeElement::ContainsOffSite(int) const {
    return false;
}
