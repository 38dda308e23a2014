#include "level/elements/ClearElement.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"

ClearElement::ClearElement(GameData* playerData_) : BaseElement(playerData_) {}

void ClearElement::Release() {}
