#pragma once
// Timed random props put on chain balls.
// TODO(ExtraPropElement): timed props are not put on balls yet.
#include "level/elements/BaseElement.h"

namespace EventType {
struct LevelLoaded;
}

class ExtraPropElement final : public BaseElement {
public:
    explicit ExtraPropElement(GameData* playerData);
    void Release();
    void UpdateLogic();
    int energy = 0;

private:
    void LevelLoadedCallback(const EventType::LevelLoaded& e);
};
