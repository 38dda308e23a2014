/*
 * Stores nothing of its own at construction and releases both timer handles in Release.
 */
#include "level/elements/EndingElement.h"

EndingElement::EndingElement(GameData* playerData_) : BaseElement(playerData_) {}

void EndingElement::Release() {
    disClearTimer.Release();
    stepClearTimer.Release();
}
