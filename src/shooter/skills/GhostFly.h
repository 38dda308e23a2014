#pragma once
// A ghost drawn flying from a point to a chain ball counted from the tail of a track; it changes
// nothing and ends half a second (25 logic frames) after it was made.
#include "shooter/skills/SkillObject.h"

class BaseBall;
class SimpleFlyStarAnimation;

class GhostFly final : public SkillObject {
public:
    static constexpr int kDelayFrames = 25;

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void UpdateRenderPosition(float interpolation) override;
    void Release() override;
    // The ball `ballIndex` steps from the tail towards the head of track `pathIndex`; the tail
    // when the chain is not that long, none for an empty chain or a track the level lacks.
    BaseBall* FindTargetBall() const;

    plat::Vector3 startPosition{};
    int pathIndex = 0;
    int ballIndex = 0;
    BaseBall* targetBall = nullptr;
    float delay = 0.5f;
    int delayFrame = 0;
    int startFrame = 0;
    bool isFlyStart = false;

protected:
    void OnInit() override;
    void Awake() override;
    void InitData() override;

private:
    SimpleFlyStarAnimation* m_FlyAnimation = nullptr;
};
