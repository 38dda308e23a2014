#pragma once
// The curve functions the interface's flights share: the Pascal row of binomial weights and the
// Bernstein-sum Bezier point of any number of control points (the level's own flights use the
// fixed-size FlightArc, which allocates nothing).
#include <vector>

#include "platform/engine/Math.h"

class FlyXinXinAnimation {
public:
    // Row length - 1 of Pascal's triangle: 3 gives 1, 2, 1. Lengths below 1 give an empty row.
    static std::vector<int> CountPascalTriangle(int length);
    // The curve's point at rate (0..1); the row is built from the points when none is given.
    static plat::Vector2 GetBesierPoint(const std::vector<int>* pascalTriangle,
                                        const std::vector<plat::Vector2>& pathPoints, float rate);
    // Half the gap of two numbers closer than w / 2, else n towards num2.
    float GetNum(float n, float num1, float num2) const;

    float w = 10;
};

// The same functions under the name the ball flights of the editor tools use.
class CostResAnimation {
public:
    static std::vector<int> CountPascalTriangle(int length) {
        return FlyXinXinAnimation::CountPascalTriangle(length);
    }
    static plat::Vector2 GetBesierPoint(const std::vector<int>* pascalTriangle,
                                        const std::vector<plat::Vector2>& pathPoints, float rate) {
        return FlyXinXinAnimation::GetBesierPoint(pascalTriangle, pathPoints, rate);
    }
};
