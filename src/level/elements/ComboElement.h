#pragma once
// A tally of the combo clear groups of one chain reaction, able to announce the whole reaction
// as one ComboClear. Not subscribed to the bus: the score element follows combos itself, and
// nothing listens for ComboClear, so during play the tally stays at its reset values.
#include "level/elements/BaseElement.h"
#include "platform/engine/Math.h"

namespace EventType {
struct ClearGroupBall;
struct ComboBreak;
}  // namespace EventType

class ComboElement final : public BaseElement {
public:
    explicit ComboElement(GameData* playerData);
    void ClearBallCallback(const EventType::ClearGroupBall& e);
    void ComboBreakCallback(const EventType::ComboBreak& e);
    void ResetData();
    void Release();

    int count = 0;
    int baseCount = 0;
    int obstacleCount = 0;
    plat::Vector2 position{};
};
