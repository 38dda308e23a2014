#include "level/scene/WallBounce.h"

#include <cmath>

#include "core/UtilsPhysics.h"

using plat::Vector2;
using plat::Vector3;

bool WallBounce::Apply(Vector2 centre, float width, float height, float angle, Vector2& ballPos,
                       Vector2& shootDir) {
    Vector2 u;
    int code = UtilsPhysics::BoxCircleIntersect(Vector3{centre.x, centre.y, 0}, width, height, angle,
                                                Vector3{ballPos.x, ballPos.y, 0}, kBallRadius, u);
    if (code < 1) return false;

    // Work in the wall's own axes: the ball's centre relative to the wall, turned back.
    Vector2 local = plat::Rotate(ballPos - centre, -angle);
    float hw = width * 0.5f, hh = height * 0.5f;
    Vector2 nLocal;
    Vector2 placed = local;
    if (u.x > 0.0f || u.y > 0.0f) {
        // Centre outside the rectangle: the normal points from the nearest rectangle point to it.
        Vector2 nearest{std::fmax(-hw, std::fmin(local.x, hw)), std::fmax(-hh, std::fmin(local.y, hh))};
        nLocal = (local - nearest).Normalized();
        placed = nearest + nLocal * kBallRadius;
    } else {
        // Centre inside (a fast ball overshot the side): leave through the side nearest to it.
        float depthX = hw - std::fabs(local.x), depthY = hh - std::fabs(local.y);
        if (depthX <= depthY) {
            nLocal = {local.x < 0.0f ? -1.0f : 1.0f, 0.0f};
            placed.x = nLocal.x * (hw + kBallRadius);
        } else {
            nLocal = {0.0f, local.y < 0.0f ? -1.0f : 1.0f};
            placed.y = nLocal.y * (hh + kBallRadius);
        }
    }
    Vector2 n = plat::Rotate(nLocal, angle).Normalized();
    ballPos = centre + plat::Rotate(placed, angle);

    Vector2 d = shootDir.Normalized();
    // The ball moves along -d; it goes into the wall while -d points against n.
    float h = Vector2::Dot(n, d);
    if (h > 0.0f) shootDir = d - n * (2.0f * h);
    return true;
}
