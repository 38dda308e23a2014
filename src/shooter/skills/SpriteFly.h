#pragma once
// The elf's sprite: picks the best target ball, flies to it (picking again when it goes first)
// and clears it a moment after it arrives. It ends when no target is left or after its longest
// flight, so a level never waits on it for ever.
#include "shooter/skills/SkillObject.h"

class BaseBall;

class SpriteFly final : public SkillObject {
public:
    static constexpr float kSpeed = 30;     // units per logic frame
    static constexpr float kArrive = 10;    // close enough to the target
    static constexpr int kHoldFrames = 18;  // about a third of a second at the target before it clears
    static constexpr int kMaxFrames = 500;  // the longest a sprite flies

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    BallStyle colour = BallStyle::None;
    BaseBall* target = nullptr;
    int arriveFrame = 0;  // logic frame of arrival, 0 while flying
    int endFrame = 0;

protected:
    void OnInit() override;
    void InitData() override;

private:
    // A new target, or none (the sprite then ends).
    bool Pick();
};
