#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace plat {

// An open polyline (local points). It has no area: a point or circle overlaps it only within
// edgeRadius of a segment; rays hit the segments themselves.
class EdgeCollider2D final : public ComponentT<EdgeCollider2D, Collider2D> {
public:
    std::vector<Vector2> points{{-0.5f, 0}, {0.5f, 0}};
    float edgeRadius = 0;

    void SetPoints(std::vector<Vector2> p) { points = std::move(p); }
    int pointCount() const { return static_cast<int>(points.size()); }

    bool OverlapPoint(Vector2 point) const override;
    bool OverlapCircle(Vector2 center, float r) const override;
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                 Vector2& normal) const override;
    void Deserialize(const nlohmann::json& props) override;

private:
    Vector2 WorldPoint(size_t i) const;
    float DistanceTo(Vector2 p) const;  // to the nearest segment; infinity without segments
};

}  // namespace plat
