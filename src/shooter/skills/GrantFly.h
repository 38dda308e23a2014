#pragma once
// A granted ball's picture: after 0.1 s it homes in on a chain ball and, one logic frame after
// it is within 10 units, replaces that ball by a ball of the kind it carries.
#include <optional>

#include "shooter/skills/SkillObject.h"

class BaseBall;

class GrantFly final : public SkillObject {
public:
    static constexpr int kDelayFrames = 5;  // 0.1 s before it flies
    static constexpr float kReach2 = 100;   // squared distance that counts as arrived

    void UpdateLogic() override;
    void LateUpdateLogic() override;
    void UpdateRender() override;
    void Release() override;
    static bool IsLive(const BaseBall* b);
    // Puts a new ball of `style` (clear colour `clearStyle`) in `oldBall`'s place on its chain.
    BaseBall* GenerateAndReplaceBall(BallStyle style, BallStyle clearStyle, BaseBall* oldBall);

    plat::Vector3 startPos{};
    BallStyle ballStyle = BallStyle::Green;
    BaseBall* targetBall = nullptr;
    plat::Vector3 targetPosition{};
    bool isFinish = false;
    bool isNoTarget = false;
    float flySpeed = 900;
    plat::Vector3 direction{0, 1, 0};
    float delayFly = 0.1f;
    int delayFlyFrame = kDelayFrames;
    int startFlyFrame = 0;
    std::optional<int> finishFlyFrame;
    int flyTimeCount = 0;

protected:
    void OnInit() override;
    void InitData() override;
    void Draw() override;
};
