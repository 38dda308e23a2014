/*
 * Records where the object has been in a ring of timed points and draws them as joined segments.
 * Update ages the points, drops expired ones from the front and adds one at the back once the
 * object has moved far enough; Draw only reads them.
 */
#include "platform/anim/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/JsonRead.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace plat {

void TrailRenderer::Awake() {
    WantUpdate(true);
}

// Starts empty, so no segment spans from where the object was disabled to where it reappears.
void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    Clear();
}

void TrailRenderer::Clear() {
    m_First = 0;
    m_Count = 0;
}

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < m_Count ? At(index).position : Vector3{};
}

void TrailRenderer::Push(Vector3 p) {
    // A full ring gives up its oldest point: with m_First 5 and 32 points, m_First becomes 6 and
    // the new point takes slot 5.
    if (m_Count == kMaxPoints) {
        m_First = (m_First + 1) % kMaxPoints;
        --m_Count;
    }
    m_Points[static_cast<size_t>((m_First + m_Count) % kMaxPoints)] = Point{p, 0};
    ++m_Count;
}

void TrailRenderer::Update(float deltaTime) {
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : deltaTime;
    for (int i = 0; i < m_Count; ++i) m_Points[static_cast<size_t>((m_First + i) % kMaxPoints)].age += dt;
    // Points are stored in order and age alike, so the front is the oldest and the loop can stop
    // at the first one still young enough.
    while (m_Count > 0 && At(0).age > time) {
        m_First = (m_First + 1) % kMaxPoints;
        --m_Count;
    }
    // Ageing comes before this exit, so recorded points still expire when emitting is off.
    if (!emitting || !transform()) return;
    const Vector3 here = transform()->position();
    if (m_Count == 0) {
        Push(here);
        return;
    }
    const Vector3 last = At(m_Count - 1).position;
    const float dx = here.x - last.x, dy = here.y - last.y;
    // Compares squares to avoid a root and ignores z; at distance 8, a move of (5, 6) gives 61 <
    // 64 and adds nothing.
    if (dx * dx + dy * dy >= minVertexDistance * minVertexDistance) Push(here);
}

void TrailRenderer::Draw(DrawContext& ctx) {
    if (m_Count < 1 || !transform()) return;
    // Segments from the oldest point to the object itself, each with its own width and colour.
    const float scale = DrawSpaceScale();
    const Vector3 head = transform()->position();
    const float life = time > 0 ? time : 1;
    for (int i = 0; i < m_Count; ++i) {
        const Vector3 a = At(i).position;
        const Vector3 b = i + 1 < m_Count ? At(i + 1).position : head;
        if (a.x == b.x && a.y == b.y) continue;
        // t = 1 at the object, 0 where a point is about to fade out.
        const float t = std::clamp(1 - At(i).age / life, 0.0f, 1.0f);
        // With the default settings, age 0.15 of 0.3 gives t 0.5, width 22 and alpha 0.5 * 0.5 =
        // 0.25.
        Color c = Color::Lerp(endColor, startColor, t);
        c.a *= t;  // the ribbon itself fades toward its oldest point
        if (c.a <= 0) continue;
        const Vector2 seg[2] = {ToDrawSpace(a), ToDrawSpace(b)};
        ctx.Polyline(seg, 2, (endWidth + (startWidth - endWidth) * t) * scale, c, false);
    }
}

void TrailRenderer::Deserialize(const nlohmann::json& j) {
    using namespace json_read;
    time = Num(j, "time", time);
    minVertexDistance = Num(j, "minVertexDistance", minVertexDistance);
    startWidth = Num(j, "startWidth", startWidth);
    endWidth = Num(j, "endWidth", endWidth);
    startColor = ColAt(j, "startColor", startColor);
    endColor = ColAt(j, "endColor", endColor);
    emitting = Bool(j, "emitting", emitting);
    useUnscaledTime = Bool(j, "useUnscaledTime", useUnscaledTime);
    sortingLayer = Int(j, "sortingLayer", sortingLayer);
    sortingOrder = Int(j, "sortingOrder", sortingOrder);
}

}  // namespace plat
