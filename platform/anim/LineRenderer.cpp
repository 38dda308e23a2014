/*
 * Keeps a list of points and draws them as one line of a single width and colour. Draw converts
 * the points to draw space on each call, so changes to points, transform or settings show at the
 * next draw.
 */
#include "platform/anim/LineRenderer.h"

#include <cmath>

#include "platform/anim/JsonRead.h"
#include "platform/engine/Transform.h"

namespace plat {

void LineRenderer::SetPositionCount(int n) {
    m_Points.resize(n > 0 ? static_cast<size_t>(n) : 0);
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) m_Points[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? m_Points[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::SetPositions(const Vector3* points, int count) {
    // Copies the points; a count of zero or less empties the line. The source must not lie inside
    // m_Points, which vector::assign forbids.
    m_Points.assign(points, points + (count > 0 ? count : 0));
}

void LineRenderer::Draw(DrawContext& ctx) {
    if (m_Points.size() < 2 || (startColor.a <= 0.0f && endColor.a <= 0.0f)) return;
    m_Scratch.clear();
    const Transform* t = transform();
    for (const Vector3& p : m_Points)
        m_Scratch.push_back(ToDrawSpace(useWorldSpace ? p : t->TransformPoint(p)));
    // The backend draws one width and colour per line: use the middle of the two ends.
    float width = (startWidth + endWidth) * 0.5f;
    // Local points grow with the object, so the width does too, by the mean of the x and y scale.
    // Widths 0.1 and 0.3 average 0.2; a scale of (2, 4) makes that 0.6.
    if (!useWorldSpace) {
        Vector3 s = t->lossyScale();
        width *= (std::fabs(s.x) + std::fabs(s.y)) * 0.5f;
    }
    width *= DrawSpaceScale();
    Color c = Color::Lerp(startColor, endColor, 0.5f);
    if (material.empty())
        ctx.Polyline(m_Scratch.data(), m_Scratch.size(), width, c, loop);
    else
        ctx.TexturedLine(material, m_Scratch.data(), m_Scratch.size(), width, c, loop);
}

void LineRenderer::Deserialize(const nlohmann::json& j) {
    using namespace json_read;
    useWorldSpace = Bool(j, "useWorldSpace", useWorldSpace);
    loop = Bool(j, "loop", loop);
    startWidth = Num(j, "startWidth", startWidth);
    endWidth = Num(j, "endWidth", endWidth);
    // Read last, so "width" overrides both end widths. Colours work the other way round:
    // "startColor" and "endColor" override "color".
    if (j.contains("width")) startWidth = endWidth = Num(j, "width", startWidth);
    if (j.contains("color")) startColor = endColor = ColAt(j, "color", startColor);
    startColor = ColAt(j, "startColor", startColor);
    endColor = ColAt(j, "endColor", endColor);
    material = Str(j, "material", material);
    sortingLayer = Int(j, "sortingLayer", sortingLayer);
    sortingOrder = Int(j, "sortingOrder", sortingOrder);
    if (auto it = j.find("positions"); it != j.end() && it->is_array()) {
        m_Points.clear();
        // A malformed entry becomes the zero point instead of being skipped, so later points keep
        // their index.
        for (const auto& p : *it) m_Points.push_back(Vec3(p, {}));
    }
}

}  // namespace plat
