/*
 * Moves a ball along a six-point Bezier in two timed phases that meet near the curve's low point.
 * A click resets the ball and restarts Move, which reads the anchors once and then maps each
 * phase's easing curve onto its own part of the path's 0..1 range.
 */
#include "fx/GameGetBallAnimation.h"

#include "fx/FlyXinXinAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"

// From (0, 0) with h 2 and w 4 the inner points are (0, -1), (-2, -2), (-4, -2) and (-6, -2):
// positive sizes lead down and left.
std::vector<plat::Vector2> GameGetBallAnimation::Path(plat::Vector2 s, plat::Vector2 e, float h, float w) {
    return {
        s, {s.x, s.y - 0.5f * h}, {s.x - 0.5f * w, s.y - h}, {s.x - w, s.y - h}, {s.x - 1.5f * w, s.y - h},
        e};
}

int GameGetBallAnimation::LowStep(const std::vector<plat::Vector2>& path) {
    const std::vector<int> row = CostResAnimation::CountPascalTriangle(static_cast<int>(path.size()));
    float prev = CostResAnimation::GetBesierPoint(&row, path, 0).y;
    for (int i = 1; i <= 100; ++i) {
        const float y = CostResAnimation::GetBesierPoint(&row, path, static_cast<float>(i) / 100).y;
        // Equal heights don't count as a rise, so a flat stretch is passed over.
        if (y > prev) return i;
        prev = y;
    }
    return 0;
}

void GameGetBallAnimation::OnClickMove() {
    plat::Transform* b = ball.Get();
    plat::Transform* s = startBall.Get();
    if (b && s) b->SetPosition(s->position());
    plat::Routines::StopAll(this);
    plat::Routines::Start(this, Move());
}

plat::Routine GameGetBallAnimation::Move() {
    plat::Transform* sb = startBall.Get();
    plat::Transform* eb = endBall.Get();
    if (!sb || !eb || animationInfos.size() < 2) co_return;
    const std::vector<plat::Vector2> path =
        Path({sb->position().x, sb->position().y}, {eb->position().x, eb->position().y}, height, width);
    const std::vector<int> row = CostResAnimation::CountPascalTriangle(static_cast<int>(path.size()));
    const float step = static_cast<float>(LowStep(path)) / 100;
    float total = 0;
    for (const AnimationInfo& a : animationInfos) total += a.time;
    // These references are held across the frame waits, so animationInfos must not be resized
    // during a flight.
    const AnimationInfo& first = animationInfos[0];
    const AnimationInfo& second = animationInfos[1];
    // With step 0.4 and times of 1 and 2 seconds, t = 2 evaluates the second curve at 0.5; if that
    // yields 0.5, u is 0.4 + 0.5 * 0.6 = 0.7.
    for (float t = 0;; t += plat::Time::deltaTime()) {
        float u = 0;
        if (t <= first.time)
            u = first.curve.Evaluate(first.time > 0 ? t / first.time : 1) * step;
        else
            u = step +
                second.curve.Evaluate(second.time > 0 ? (t - first.time) / second.time : 1) * (1 - step);
        if (plat::Transform* b = ball.Get()) {
            const plat::Vector2 p = CostResAnimation::GetBesierPoint(&row, path, u);
            b->SetPosition({p.x, p.y, b->position().z});
        }
        if (t >= total) co_return;
        co_await plat::WaitFrames(1);
    }
}
