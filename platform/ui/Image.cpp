/*
 * Draws a sprite, or a plain rectangle when no sprite is set, at the placement computed by the
 * base class. Straight fills shrink the rectangle towards one edge, while radial fills become an
 * arc in a flat colour. Deserialize limits the type, fill method and amount to their ranges before
 * Draw uses them.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/ui/JsonProps.h"

namespace plat {

void Image::Draw(DrawContext& ctx) {
    Placement p;
    if (!ComputePlacement(p)) return;
    Color c = DrawColor();
    if (c.a <= 0) return;
    Vector2 size{std::fabs(p.size.x), std::fabs(p.size.y)};
    auto drawPart = [&](Vector2 center, Vector2 sz) {
        // Sizes arrive here as magnitudes; mirroring from a negative scale is passed on as flip
        // flags for unsliced sprites only.
        if (m_Sprite.empty())
            ctx.FillRect(center, sz, p.rotation, c);
        else if (type == Type::Sliced)
            ctx.SlicedSprite(m_Sprite, center, sz, p.rotation, c);
        else
            ctx.Sprite(m_Sprite, center, sz, p.rotation, c, p.scale.x < 0, p.scale.y < 0);
    };
    if (type != Type::Filled || m_FillAmount >= 1) {
        drawPart(p.center, size);
        return;
    }
    if (m_FillAmount <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        bool horizontal = fillMethod == FillMethod::Horizontal;
        // Shrink along the fill axis, keeping the origin edge in place.
        Vector2 sz = size;
        float& along = horizontal ? sz.x : sz.y;
        float full = along;
        along = full * m_FillAmount;
        // Width 100 at 0.25 with origin 0 leaves 25 and shifts by -37.5, so the part spans -50 to
        // -25 from the centre.
        float shift = (full - along) * 0.5f * (fillOrigin == 0 ? -1.0f : 1.0f);
        Vector2 axis = Rotate(horizontal ? Vector2{1, 0} : Vector2{0, 1}, p.rotation);
        drawPart(p.center + axis * shift, sz);
        return;
    }
    // Radial fills: a pie of the filled fraction, drawn as a thick arc around the centre.
    float sweep = m_FillAmount * (fillMethod == FillMethod::Radial90    ? 90.0f
                                  : fillMethod == FillMethod::Radial180 ? 180.0f
                                                                        : 360.0f);
    // Points at half the radius with a line as wide as the radius cover everything from centre to
    // rim.
    float radius = std::fmin(size.x, size.y) * 0.5f;
    // Origin 0 starts at the top, and each further step moves the start a quarter turn clockwise.
    float start = 90.0f - static_cast<float>(fillOrigin) * 90.0f + p.rotation;
    float dir = fillClockwise ? -1.0f : 1.0f;
    // A 90 degree sweep gets 13 segments; the minimum of 4 keeps the division below away from
    // zero.
    int steps = 4 + static_cast<int>(sweep / 10.0f);
    m_Arc.clear();
    for (int i = 0; i <= steps; ++i) {
        float a = (start + dir * sweep * static_cast<float>(i) / static_cast<float>(steps)) * Mathf::Deg2Rad;
        m_Arc.push_back(p.center + Vector2{std::cos(a), std::sin(a)} * (radius * 0.5f));
    }
    Color tint = m_Sprite.empty() ? c : Color::FromName(m_Sprite.c_str());
    tint = {tint.r * c.r, tint.g * c.g, tint.b * c.b, c.a};
    ctx.Polyline(m_Arc.data(), m_Arc.size(), radius, tint, false);
}

void Image::Deserialize(const nlohmann::json& j) {
    Graphic::Deserialize(j);
    m_Sprite = ReadString(j, "sprite", m_Sprite);
    // Clamping before the cast turns an out-of-range number into the nearest type: 7 becomes
    // Filled.
    type =
        static_cast<Type>(Mathf::Clamp(static_cast<float>(ReadInt(j, "type", static_cast<int>(type))), 0, 3));
    fillMethod = static_cast<FillMethod>(
        Mathf::Clamp(static_cast<float>(ReadInt(j, "fillMethod", static_cast<int>(fillMethod))), 0, 4));
    fillOrigin = ReadInt(j, "fillOrigin", fillOrigin);
    fillClockwise = ReadBool(j, "fillClockwise", fillClockwise);
    preserveAspect = ReadBool(j, "preserveAspect", preserveAspect);
    SetFillAmount(ReadFloat(j, "fillAmount", m_FillAmount));
}

}  // namespace plat
