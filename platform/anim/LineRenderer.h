#pragma once
// A polyline through a list of points, in world space or in the object's local space.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Drawing.h"

namespace plat {

class LineRenderer final : public ComponentT<LineRenderer, Drawable>, public IColorTarget {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::white(), endColor = Color::white();
    std::string material;

    int positionCount() const { return static_cast<int>(m_Points.size()); }
    // Grows with zero points or shrinks from the end.
    void SetPositionCount(int n);
    // Out-of-range indices are ignored (read as zero).
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { m_Points = points; }
    void SetPositions(const Vector3* points, int count);
    const std::vector<Vector3>& positions() const { return m_Points; }

    // Colour targets fade both ends together.
    Color GetColor() const override { return startColor; }
    void SetColor(Color c) override { startColor = endColor = c; }

    void Draw(DrawContext& ctx) override;
    void Deserialize(const nlohmann::json& props) override;

private:
    std::vector<Vector3> m_Points;
    std::vector<Vector2> m_Scratch;  // world points of the last draw; reused to avoid allocation
};

}  // namespace plat
