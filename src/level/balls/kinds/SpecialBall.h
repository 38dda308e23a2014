#pragma once
// Common ground of the chain-ball kinds that are drawn from a template of their own: the model
// picture is found once loaded and tinted from the kind's name until art exists, the animation
// asked for last is remembered (the look follows it), and a shot touching the ball does nothing
// by default.
#include "level/balls/BaseBall.h"

class SpecialBall : public BaseBall {
public:
    void DrawBall() override;
    void OnCollision(BallStyle) override {}
    // Plays an animation of the kind's model; the name must outlive the ball (a literal).
    void PlayAnim(const char* name, bool loop);
    const char* CurrentAnim() const { return m_Anim; }
    bool AnimLoops() const { return m_AnimLoop; }

protected:
    void Awake() override;
    void Release() override;
    // The logic frame now (the level's counter).
    static int Now();

private:
    const char* m_Anim = "";
    bool m_AnimLoop = false;
};
