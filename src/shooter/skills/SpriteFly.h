#pragma once
// The elf's sprite: hovers at its start for 0.6 s, then rises and turns towards its target ball
// (the live target picker's choice, picked again whenever the target stops being in play) and
// clears it 18 frames after it arrives. A sprite that gives up a ball hands back its reservation,
// so the ball can be picked again.
#include <optional>

#include "shooter/skills/SkillObject.h"

class BaseBall;

class SpriteFly final : public SkillObject {
public:
    static constexpr float kSpeed = 1000;    // units per second
    static constexpr int kDelayFrames = 30;  // 0.6 s hovering at the start
    static constexpr int kHoldFrames = 18;   // logic frames at the target before it clears
    static constexpr int kMaxFrames = 500;   // the longest a sprite flies

    void UpdateLogic() override;
    void LateUpdateLogic() override;
    void Release() override;

    // The skin of a colour: "orange" .. "white" for 0..6, "purple" for any other.
    static const char* GetStringName(BallStyle style);

    plat::Vector3 startPos{};
    BallStyle ballStyle = BallStyle::None;
    BaseBall* targetBall = nullptr;
    plat::Vector3 targetPosition{};
    bool isFinish = false;
    plat::Vector3 direction{0, 1, 0};
    int startFlyFrame = 0;
    std::optional<int> finishFlyFrame;
    int flyTimeCount = 0;
    int endFrame = 0;

protected:
    void OnInit() override;
    void InitData() override;

private:
    static bool IsLive(const BaseBall* b);
    // Gives up the current target (its reservation goes back) and asks the picker again.
    void Pick();
};
