#pragma once
// The ginger man's spell: it homes in on a colour ball of the chains (bare ones first), stands on
// it for 0.3 s and turns it into a ginger ball. A target that stops being valid is exchanged for
// another; with none left the spell flies off to a point out of the scene and goes.
#include <optional>
#include <vector>

#include "shooter/skills/SkillObject.h"

class BaseBall;

class GingerMagicFly final : public SkillObject {
public:
    static constexpr int kWaitFrames = 15;  // on the target before it turns
    static constexpr float kReach2 = 500;   // squared distance that counts as arrived

    GingerMagicFly() { targetBallList.reserve(256); }
    void UpdateLogic() override;
    void LateUpdateLogic() override;
    void Release() override;
    // The seeded pick of the ginger man and its spell: a bare colour ball when there is one, else
    // a covered one; nullptr when none can be turned. `reserve` marks the pick as taken.
    static BaseBall* GingerSelectTargetBall(GameData* data, bool reserve, std::vector<BaseBall*>& scratch);
    static bool IsLive(const BaseBall* b);

    std::vector<BaseBall*> targetBallList;
    plat::Vector3 startPos{};
    BallStyle ballStyle = BallStyle::Green;
    BaseBall* targetBall = nullptr;
    plat::Vector3 targetPosition{};
    bool isFinish = false;
    bool isNoTarget = false;
    float flySpeed = 1300;
    plat::Vector3 direction{0, 1, 0};
    int startFlyFrame = 0;
    std::optional<int> finishFlyFrame;
    int flyTimeCount = 0;

protected:
    void OnInit() override;
    void InitData() override;

private:
    void Pick();
    void Unreserve();
    void GenerateAndReplaceBall(BaseBall* oldBall);
};
