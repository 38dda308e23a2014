#pragma once
// A spider's web jumping from a cobweb-covered ball to its neighbour. Its jump animation runs on
// logic frames: at the animation's event the web leaves and moves to the ball in 0.43 s, rides on
// it while the animation lasts and, when the animation ends, wraps the ball in a cobweb if the
// ball is still in play.
#include "shooter/skills/SkillObject.h"

class BaseBall;

class CobwebFly final : public SkillObject {
public:
    static constexpr float kMoveTime = 0.43f;
    // The jump animation "animation": its length and the frame of its event, in logic frames.
    static constexpr int kAnimFrames = 35;
    static constexpr int kEventFrame = 5;

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;
    // The drawing order becomes the larger of `layer` and `order`.
    void UpdateLayer(int order);

    BaseBall* ball = nullptr;
    bool isMove = false;
    float time = kMoveTime;
    float t = 0;
    plat::Vector3 ps[2]{};
    int layer = 0;
    // Logic frames the jump animation has played.
    int animFrame = 0;

protected:
    void OnInit() override;
    void InitData() override;

private:
    bool TargetInPlay() const;
    void OnAnimEvent();
    void OnAnimComplete();
};
