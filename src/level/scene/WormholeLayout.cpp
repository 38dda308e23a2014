/*
 * Walks the node groups once with a running distance and fills the caller's list with an entry and
 * exit placement per usable jump, while HoleRotation turns the local track direction into an
 * angle.
 */
#include "level/scene/WormholeLayout.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"

using plat::Vector2;
using plat::Vector3;

float WormholeLayout::HoleRotation(Vector2 dir) {
    const Vector2 down{0, -1};
    float len = dir.Magnitude();
    float unsignedDeg = 0;
    if (len > 1e-15f) {
        // Rounding can push the quotient just past 1, where acos would return NaN.
        float c = std::clamp(Vector2::Dot(down, dir) / len, -1.0f, 1.0f);
        unsignedDeg = std::acos(c) * plat::Mathf::Rad2Deg;
    }
    float cross = down.x * dir.y - down.y * dir.x;
    float deg = cross >= 0.0f ? unsignedDeg : -unsignedDeg;
    return std::ceil(deg);
}

void WormholeLayout::Build(const std::vector<const std::vector<Vector3>*>& groups,
                           std::vector<WormholeSpot>& out) {
    out.clear();
    int a = 0;
    for (size_t g = 0; g + 1 < groups.size(); ++g) {
        const auto* cur = groups[g];
        const auto* nxt = groups[g + 1];
        int n = cur ? static_cast<int>(cur->size()) : 0;
        if (n < 6 || !nxt || nxt->size() < 11) {
            Log::E("虫洞所在节点组的点数不足，跳过虫洞 ", static_cast<int>(g));
            // A skipped jump still advances a, because later progress values count from it: groups
            // of 20 and 30 points give entries at 150 and 400 and exits at 240 and 490.
            if (n >= 5) a += n - 5;
            continue;
        }
        WormholeSpot s;
        s.index = static_cast<int>(g);
        s.enterPos = (*cur)[n - 5];
        // Looks back at the previous point, while the exit looks ahead, so both angles point away
        // from the jump.
        s.enterR = HoleRotation(Vector2((*cur)[n - 6] - s.enterPos));
        s.exitPos = (*nxt)[9];
        s.exitR = HoleRotation(Vector2((*nxt)[10] - s.exitPos));
        a += n - 5;
        s.enterProgres = 10 * a;
        s.exitProgres = 10 * a + 90;
        out.push_back(s);
    }
}
