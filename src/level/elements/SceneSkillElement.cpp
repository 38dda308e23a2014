#include "level/elements/SceneSkillElement.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"

SceneSkillElement::SceneSkillElement(GameData* playerData_) : BaseElement(playerData_) {
    m_Events.Add(
        TypeEventSystem::Register<EventType::GameStart>(this, &SceneSkillElement::GameStartCallback));
}

void SceneSkillElement::Release() {}

void SceneSkillElement::UpdateLogic() {}
void SceneSkillElement::LateUpdateLogic() {}
void SceneSkillElement::UpdateRender() {}

void SceneSkillElement::GameStartCallback(const EventType::GameStart&) {}
