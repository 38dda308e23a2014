#include "level/elements/AdornmentElement.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"

AdornmentElement::AdornmentElement(GameData* playerData_) : BaseElement(playerData_) {
    m_Events.Add(
        TypeEventSystem::Register<EventType::LevelLoaded>(this, &AdornmentElement::LevelLoadedCallback));
    m_Events.Add(TypeEventSystem::Register<EventType::OpeningStageChange>(
        this, &AdornmentElement::OpeningStageChangeCallback));
}

void AdornmentElement::Release() {}

void AdornmentElement::UpdateLogic() {}
void AdornmentElement::LateUpdateLogic() {}
void AdornmentElement::UpdateRenderPosition(float) {}
void AdornmentElement::RenderUpdate() {}

void AdornmentElement::LevelLoadedCallback(const EventType::LevelLoaded&) {}

void AdornmentElement::OpeningStageChangeCallback(const EventType::OpeningStageChange&) {}
