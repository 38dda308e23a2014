#pragma once
// Uniform Catmull-Rom spline points.
#include <vector>

#include "platform/engine/Math.h"

namespace MathTool::Curve {

class CatmullRom {
public:
    // Point at t in [0, 1] on the spline through the inner points of pts (four or more points).
    static plat::Vector3 Interp3D(const std::vector<plat::Vector3>& pts, float t);
    static plat::Vector3 Interp2D(const std::vector<plat::Vector2>& pts, float t);
    // The same with the end points repeated, so the curve runs from the first to the last point.
    static plat::Vector3 EasyInterp3D(const std::vector<plat::Vector3>& pts, float t);
    static plat::Vector3 EasyInterp2D(const std::vector<plat::Vector2>& pts, float t);
};

}  // namespace MathTool::Curve
