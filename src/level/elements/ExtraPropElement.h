#pragma once
// Timed random props put on chain balls: a gauge fills by 10 each second of play; when full it
// empties and a prop kind from the level file's weighted list goes on a random plain colour ball.
// Both the ball and the kind are drawn from the level's seeded generator, so a replay repeats
// them.
#include <vector>

#include "level/elements/BaseElement.h"

namespace EventType {
struct LevelLoaded;
}
class BaseBall;
class ExtraProp;

class ExtraPropElement final : public BaseElement {
public:
    explicit ExtraPropElement(GameData* playerData);
    void Release();
    void UpdateLogic();
    // Puts one prop on a ball; the ball that got it, or none.
    BaseBall* RandomProp();
    // A collected badge fading where its ball was; stepped here until it releases itself.
    void Fade(ExtraProp* badge);

    int energy = 0;
    int maxEnergy = 150;
    float timeCount = 0;

private:
    void LevelLoadedCallback(const EventType::LevelLoaded& e);

    std::vector<BaseBall*> m_Candidates;
    std::vector<int> m_Weights;
    std::vector<ExtraProp*> m_Fading;
};
