#include "level/elements/ExtraPropElement.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"

ExtraPropElement::ExtraPropElement(GameData* playerData_) : BaseElement(playerData_) {
    m_Events.Add(
        TypeEventSystem::Register<EventType::LevelLoaded>(this, &ExtraPropElement::LevelLoadedCallback));
}

void ExtraPropElement::Release() {
    energy = 0;
}

void ExtraPropElement::UpdateLogic() {}

void ExtraPropElement::LevelLoadedCallback(const EventType::LevelLoaded&) {}
