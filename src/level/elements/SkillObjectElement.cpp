#include "level/elements/SkillObjectElement.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"

SkillObjectElement::SkillObjectElement(GameData* playerData_) : BaseElement(playerData_) {
    m_Events.Add(TypeEventSystem::Register<EventType::GameOver>(this, &SkillObjectElement::GameOverCallback));
}

void SkillObjectElement::Release() {}

void SkillObjectElement::UpdateLogic() {}
void SkillObjectElement::LateUpdateLogic() {}
void SkillObjectElement::UpdateRenderPosition(float) {}
void SkillObjectElement::RenderUpdate() {}

void SkillObjectElement::GameOverCallback(const EventType::GameOver&) {}

int SkillObjectElement::HasSkillObjectCount(int) const {
    return 0;
}
