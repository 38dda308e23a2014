#pragma once
// Launches butterflies from below the bottom edge of the screen at chain balls: two or three at
// first, then one at a time 5 to 15 seconds apart, with at most five in the scene. A multi-wave
// level refills the count from each new wave.
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/scene/skills/SceneSkill.h"

class BaseBall;

class SceneButterflySkill final : public SceneSkill {
public:
    explicit SceneButterflySkill(int num);
    using SceneSkill::InitData;

    void InitData() override;
    void Release() override;
    void UpdateLogic() override;

    // A ball no butterfly or sprite has chosen, drawn from the level's generator and marked.
    BaseBall* SelectTargetBall();
    // Whether a ball may be a butterfly's target (shared with the butterflies' own choice).
    static bool IsCandidate(const BaseBall* b);

    float butterflyCount = 0;
    int gapTime = 5;
    int butterflyMax = 5;
    int nextFlyFrame = 0;
    int seceneButterfly = 0;

private:
    void ClearBallCallback(const EventType::ButterflyValueChange& e);
    void MultiwaveCallback(const EventType::ButterflyMultiwaveChange& e);

    TypeEventUnregister<EventType::ButterflyValueChange> m_ValueChange;
    TypeEventUnregister<EventType::ButterflyMultiwaveChange> m_Multiwave;
    std::vector<BaseBall*> m_Candidates;  // reused, so a launch allocates nothing
};
