#pragma once
// The gingerbread man's spell: homes in on a colour ball of the chains, bare colour balls
// first, and 0.3 s after reaching it turns it into a ginger ball made by magic. With no ball to
// take it flies to a point 1000 units out on one of the four sides and ends there.
#include <optional>
#include <vector>

#include "shooter/skills/SkillObject.h"

class BaseBall;

class GingerMagicFly final : public SkillObject {
public:
    static constexpr float kSpeed = 1300;   // units per second
    static constexpr int kWaitFrames = 15;  // 0.3 s on the goal before the spell acts
    static constexpr float kReach2 = 500;   // squared distance that counts as reaching the goal

    GingerMagicFly();
    void UpdateLogic() override;
    void LateUpdateLogic() override;
    void Release() override;

    // Picks a target (reserved unless isTarget) or, with none, an off-screen goal.
    void GingerSelectTargetBall(bool isTarget);
    // A magic ginger ball takes the place of oldBall in its chain.
    void GenerateAndReplaceBall(BallStyle style, BallStyle clearStyle, BaseBall* oldBall);
    static bool IsCandidate(const BaseBall* b);

    plat::Vector3 startPos{};
    BallStyle ballStyle = BallStyle::Green;
    BaseBall* targetBall = nullptr;
    plat::Vector3 targetPosition{};
    bool isFinish = false;
    bool isNoTarget = false;
    plat::Vector3 direction{0, 1, 0};
    int startFlyFrame = 0;
    std::optional<int> finishFlyFrame;
    int flyTimeCount = 0;

protected:
    void OnInit() override;
    void InitData() override;

private:
    static bool IsLive(const BaseBall* b);
    void Unreserve();

    // The candidates of the two groups (bare colour balls, covered ones) in walk order; reused.
    std::vector<BaseBall*> m_Bare;
    std::vector<BaseBall*> m_Covered;
};
