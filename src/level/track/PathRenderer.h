#pragma once
// Draws one polyline of a track as a line and gives it a matching edge collider. The track's
// template holds one per node group; the drill prop uses it for its trail (style 10086).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace plat {
class LineRenderer;
class EdgeCollider2D;
}  // namespace plat

class PathRenderer final : public plat::ComponentT<PathRenderer> {
public:
    void Awake() override;
    void Show();
    void Hide();
    // points must hold at least two entries.
    void DrawLine(int pathStyle, const std::vector<plat::Vector3>& points);

    // The material address for a path style.
    static std::string MaterialPath(int pathStyle);

    plat::Handle<plat::LineRenderer> lineRenderer;
    plat::Handle<plat::EdgeCollider2D> edgeCollider;
    std::vector<plat::Vector3> drawPointList;

private:
    std::vector<plat::Vector2> m_Outline;
};

// Registers PathRenderer (and the line and collider the track template uses) by class name.
void RegisterTrackComponents();
