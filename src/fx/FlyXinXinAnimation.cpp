/*
 * Computes Bezier points of any degree by weighting each control point with a binomial coefficient
 * and powers of rate and 1 - rate. A flight can build the coefficient row once and pass it in for
 * every frame.
 */
#include "fx/FlyXinXinAnimation.h"

#include <cmath>

std::vector<int> FlyXinXinAnimation::CountPascalTriangle(int length) {
    if (length < 1) return {};
    // Starting from all ones keeps both ends right. For length 4 the row goes 1 1 1 1, then 1 2 1
    // 1, then 1 3 3 1.
    std::vector<int> row(static_cast<size_t>(length), 1);
    // Row k from row k - 1, in place from the right.
    for (int k = 2; k < length; ++k)
        for (int i = k - 1; i > 0; --i) row[static_cast<size_t>(i)] += row[static_cast<size_t>(i - 1)];
    return row;
}

plat::Vector2 FlyXinXinAnimation::GetBesierPoint(const std::vector<int>* pascalTriangle,
                                                 const std::vector<plat::Vector2>& pathPoints, float rate) {
    const int n = static_cast<int>(pathPoints.size());
    if (n == 0) return {};
    std::vector<int> own;
    // A row of the wrong size is replaced too, which keeps the indexing below in range.
    if (!pascalTriangle || static_cast<int>(pascalTriangle->size()) != n) {
        own = CountPascalTriangle(n);
        pascalTriangle = &own;
    }
    plat::Vector2 p{};
    for (int i = 0; i < n; ++i) {
        // pow(0, 0) is 1, so the ends are exactly the first and last points.
        const float wgt = static_cast<float>((*pascalTriangle)[static_cast<size_t>(i)]) *
                          std::pow(rate, static_cast<float>(i)) *
                          std::pow(1 - rate, static_cast<float>(n - 1 - i));
        p.x += wgt * pathPoints[static_cast<size_t>(i)].x;
        p.y += wgt * pathPoints[static_cast<size_t>(i)].y;
    }
    return p;
}

// With w at 10, 3 and 7 give 2, while 0 and 8 give n and 8 and 0 give -n.
float FlyXinXinAnimation::GetNum(float n, float num1, float num2) const {
    if (num1 < num2) return num2 - num1 < w / 2 ? (num2 - num1) / 2 : n;
    return num1 - num2 < w / 2 ? (num1 - num2) / 2 : -n;
}
