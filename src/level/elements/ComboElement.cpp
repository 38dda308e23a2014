/*
 * Adds up Combo groups until a ComboBreak, then sends the totals with the position of the last
 * group and starts again from zero.
 */
#include "level/elements/ComboElement.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"

ComboElement::ComboElement(GameData* playerData_) : BaseElement(playerData_) {}

void ComboElement::ClearBallCallback(const EventType::ClearGroupBall& e) {
    if (e.clearType != ClearType::Combo) return;
    ++count;
    baseCount += e.baseCount;
    obstacleCount += e.obstacleCount;
    position = e.position;
}

void ComboElement::ComboBreakCallback(const EventType::ComboBreak&) {
    // With no group counted there is no total or position to report.
    if (count < 1) return;
    // Sent before the reset, which wipes these values.
    TypeEventSystem::Send(EventType::ComboClear{count, baseCount, obstacleCount, position});
    ResetData();
}

void ComboElement::ResetData() {
    count = 0;
    baseCount = 0;
    obstacleCount = 0;
    position = {};
}

void ComboElement::Release() {
    ResetData();
}
