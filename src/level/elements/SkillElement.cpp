#include "level/elements/SkillElement.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"

SkillElement::SkillElement(GameData* playerData_) : BaseElement(playerData_) {}

void SkillElement::Release() {
    isReleasing = false;
}
