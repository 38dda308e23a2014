#pragma once
// Common ground of the chain-ball kinds that are drawn from a template of their own: the model
// picture is found once loaded and tinted from the kind's name, the animation asked for last is
// remembered and plays on the model's skeleton when the template has one (its pose pictures
// show the kind's state), and a shot touching the ball does nothing by default.
#include "level/balls/BaseBall.h"
#include "level/balls/kinds/BallSkeleton.h"

class SpecialBall : public BaseBall {
public:
    void DrawBall() override;
    void OnCollision(BallStyle) override {}
    // Plays an animation of the kind's model, then `then` looping when given; the names must
    // outlive the ball (literals).
    void PlayAnim(const char* name, bool loop, const char* then = nullptr);
    void SetLayer(int layer_) override {
        BaseBall::SetLayer(layer_);
        m_Skeleton.SetOrder(layer + 1);
    }
    using BaseBall::SetLayer;
    const char* CurrentAnim() const { return m_Anim; }
    bool AnimLoops() const { return m_AnimLoop; }

protected:
    void Awake() override;
    void Release() override;
    // The logic frame now (the level's counter).
    static int Now();
    BallSkeleton m_Skeleton;

private:
    const char* m_Anim = "";
    const char* m_Then = nullptr;
    bool m_AnimLoop = false;
};
