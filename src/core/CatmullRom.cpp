/*
 * Evaluates a spline of n points as n - 3 cubic pieces, each shaped by four neighbouring points
 * and running between the middle two. The 2D forms go through the 3D ones and zero z.
 */
#include "core/CatmullRom.h"

#include <cmath>

namespace MathTool::Curve {

using plat::Vector2;
using plat::Vector3;

Vector3 CatmullRom::Interp3D(const std::vector<Vector3>& pts, float t) {
    int n = static_cast<int>(pts.size());
    if (n < 4) return n > 0 ? pts[0] : Vector3{};  // undefined for callers; keep it harmless
    float u = static_cast<float>(n - 3) * t;
    int i = static_cast<int>(std::floor(u));
    // For six points, t = 0.5 gives u = 1.5, so piece 1 at s = 0.5. At t = 1, u is 3, one past the
    // last piece; the clamp picks piece 2 with s = 1, its end.
    if (i > n - 4) i = n - 4;
    if (i < 0) i = 0;
    float s = u - static_cast<float>(i);
    Vector3 a = pts[i], b = pts[i + 1], c = pts[i + 2], d = pts[i + 3];
    return (b * 2.0f + (c - a) * s + (a * 2.0f - b * 5.0f + c * 4.0f - d) * (s * s) +
            (-a + b * 3.0f - c * 3.0f + d) * (s * s * s)) *
           0.5f;
}

Vector3 CatmullRom::Interp2D(const std::vector<Vector2>& pts, float t) {
    std::vector<Vector3> p(pts.begin(), pts.end());
    Vector3 r = Interp3D(p, t);
    r.z = 0;
    return r;
}

Vector3 CatmullRom::EasyInterp3D(const std::vector<Vector3>& pts, float t) {
    if (pts.empty()) return {};
    std::vector<Vector3> p;
    p.reserve(pts.size() + 2);
    // Two points become four, enough for one piece; a single point becomes three and comes back
    // unchanged.
    p.push_back(pts.front());
    p.insert(p.end(), pts.begin(), pts.end());
    p.push_back(pts.back());
    return Interp3D(p, t);
}

Vector3 CatmullRom::EasyInterp2D(const std::vector<Vector2>& pts, float t) {
    std::vector<Vector3> p(pts.begin(), pts.end());
    Vector3 r = EasyInterp3D(p, t);
    r.z = 0;
    return r;
}

}  // namespace MathTool::Curve
