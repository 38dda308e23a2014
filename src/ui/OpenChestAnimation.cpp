/*
 * Flies a transform along a sampled curve to a target while scaling it, then reports completion.
 * Move stores the callback, samples the curve and its running lengths, and turns updates on.
 * Update turns elapsed time into progress, and PointAt turns progress into a position by length,
 * so speed along the path does not depend on how the samples are spaced.
 */
#include "ui/OpenChestAnimation.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/VornObject.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/JsonProps.h"

void OpenChestAnimation::Deserialize(const nlohmann::json& j) {
    time = plat::ReadFloat(j, "time", time);
    w = plat::ReadFloat(j, "w", w);
    curScale = plat::ReadFloat(j, "curScale", curScale);
    targetScale = plat::ReadFloat(j, "targetScale", targetScale);
}

void OpenChestAnimation::Move(plat::Transform* t, plat::Vector3 target, std::function<void()> completeFunc) {
    m_Done = std::move(completeFunc);
    m_TargetPoint = target;
    // Index 0 is the target itself at length 0; the 100 samples after it lead outwards to the
    // start.
    m_Points.assign(101, {0, 0});
    m_Lengths.assign(101, 0);
    if (!t) {
        // Without a transform there is nothing to fly, so the caller is told at once.
        if (auto done = std::move(m_Done)) done();
        return;
    }
    m_Target = MakeTransformHandle(t);
    plat::Vector3 start = t->position();
    float dx = start.x - target.x;
    float d = std::fabs(dx);
    float dy = std::fabs(start.y - target.y);
    // Design heights above 1920 shrink w: at 2400, k is 1.25 and a w of 100 counts as 80.
    float k = std::max(plat::Canvas::designResolution().y / 1920.0f, 1.0f);
    float b = d + w / k;
    float denom = b != 0 ? d - dx * dx / (2 * b) : 0;
    // Start and target straight above each other (or a degenerate vertex): a straight rise.
    bool straight = d == 0 || denom == 0 || b == 0;
    // The curve h = a*x + c*x*x has its vertex at x = b and passes through (d, dy). With d 200, dy
    // 400 and b 300, a is 3 and c is -0.005, so h(200) = 600 - 200 = 400.
    float a = straight ? 0 : dy / denom;
    float c = straight ? 0 : -a / (2 * b);
    for (int i = 1; i <= 100; ++i) {
        float x = d * static_cast<float>(i) / 100.0f;
        float h = straight ? dy * static_cast<float>(i) / 100.0f : a * x + c * x * x;
        m_Points[static_cast<size_t>(i)] = {x, h};
        plat::Vector2 p = m_Points[static_cast<size_t>(i - 1)], q = m_Points[static_cast<size_t>(i)];
        m_Lengths[static_cast<size_t>(i)] = m_Lengths[static_cast<size_t>(i - 1)] +
                                            std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y));
    }
    m_Elapsed = 0;
    m_Moving = true;
    m_FirstFrame = true;
    WantUpdate(true);
}

plat::Vector3 OpenChestAnimation::PointAt(float p) const {
    if (m_Lengths.empty()) return m_TargetPoint;
    float total = m_Lengths.back();
    // Lengths are measured from the target, so progress is reversed: p = 0 looks up the full
    // length and p = 1 looks up 0.
    float r = total - p * total;
    size_t i = 1;
    while (i < 100 && m_Lengths[i] < r) ++i;
    float span = m_Lengths[i] - m_Lengths[i - 1];
    // The clamp keeps a curve value outside 0..1 on the path's ends, and a zero-length segment
    // avoids a division by zero.
    float f = span > 0 ? std::clamp((r - m_Lengths[i - 1]) / span, 0.0f, 1.0f) : 1.0f;
    plat::Vector2 a = m_Points[i - 1], b = m_Points[i];
    return {a.x + (b.x - a.x) * f + m_TargetPoint.x, a.y + (b.y - a.y) * f + m_TargetPoint.y,
            m_TargetPoint.z};
}

void OpenChestAnimation::Update(float dt) {
    if (!m_Moving) return;
    plat::Transform* t = m_Target.Get();
    // If the transform is gone the flight ends without running the callback.
    if (!t) {
        m_Moving = false;
        WantUpdate(false);
        return;
    }
    // The path is built on the first frame; the flight starts on the next.
    if (m_FirstFrame) {
        m_FirstFrame = false;
        return;
    }
    float n = time > 0 ? m_Elapsed / time : 1;
    float p = curveSpeed ? curveSpeed(n) : std::min(n, 1.0f);
    t->SetPosition(PointAt(p));
    float s = curScale + (targetScale - curScale) * std::clamp(p, 0.0f, 1.0f);
    t->SetLocalScale({s, s, 1});
    if (m_Elapsed >= time) {
        // Lands exactly on the target even when the speed curve does not end at 1.
        t->SetPosition(m_TargetPoint);
        m_Moving = false;
        WantUpdate(false);
        // The callback is moved out and run last, after the moving state is cleared, so it can
        // start another Move.
        if (auto done = std::move(m_Done)) done();
        return;
    }
    m_Elapsed += dt;
}
