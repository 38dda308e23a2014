#pragma once
// Numeric helpers of the level and the screens: weighted picks, Bezier points and small 2D
// geometry. Everything is single precision in a fixed order, because levels replay from the
// same inputs.
#include <vector>

#include "core/SRandom.h"
#include "platform/engine/Math.h"

class UtilsMath {
public:
    // Weighted index: uniform over the entries when the weights sum below 1; -1 (logged) when
    // no index qualifies (negative weights).
    static int RandomArray(const std::vector<int>& weights);
    static int RandomArray(const std::vector<int>& weights, SRandom& random);
    // A new list: each element in order inserted at random.Next(size + 1) of the new list.
    template <typename T>
    static std::vector<T> RandomSortList(const std::vector<T>& list, SRandom& random) {
        std::vector<T> out;
        out.reserve(list.size());
        for (const auto& e : list) {
            int at = random.Next(static_cast<int32_t>(out.size() + 1));
            out.insert(out.begin() + at, e);
        }
        return out;
    }

    // Point at ratio (clamped to 0..1) on the Bezier curve with these control points (two or more).
    static plat::Vector2 GetPoints(const std::vector<plat::Vector2>& points, float ratio);
    static plat::Vector3 GetPoints(const std::vector<plat::Vector3>& points, float ratio);

    // (-v.y, v.x) normalised; zero for a (near) zero vector.
    static plat::Vector2 GetVerticalVector(plat::Vector2 v);
    static plat::Vector3 GetVerticalVector(plat::Vector3 v);
    // Crossing of two lines given by point and direction.
    static plat::Vector2 GetIntersectPoint(plat::Vector2 point1, plat::Vector2 dir1, plat::Vector2 point2,
                                           plat::Vector2 dir2);
    // Crossing of two lines given by slope and point; equal slopes give point1.
    static plat::Vector2 GetIntersectPoint(float k1, plat::Vector2 point1, float k2, plat::Vector2 point2);
    static plat::Vector3 GetIntersectPoint(float k1, plat::Vector3 point1, float k2, plat::Vector3 point2);
    // Where the line from point1 towards point2 enters the circle (the line must meet it).
    static plat::Vector2 BetweenLineAndCircle(plat::Vector2 centre, float radius, plat::Vector2 point1,
                                              plat::Vector2 point2);
    static float DistanceByPoint2Line(plat::Vector2 point, plat::Vector2 start, plat::Vector2 dir);
    // (position - center) turned by angle degrees about axis, as a 2D point around center.
    static plat::Vector2 RotateRound(plat::Vector3 position, plat::Vector3 center, plat::Vector3 axis,
                                     float angle);
    // Turned by angle radians: (x cos a + y sin a, y cos a - x sin a).
    static plat::Vector2 RotateRound(plat::Vector2 origin, float angle);
    // v turned by angle degrees about axis (the rotation built from angle and axis).
    static plat::Vector3 RotateAbout(plat::Vector3 v, plat::Vector3 axis, float angle);

    static int Round(float value) { return static_cast<int>(value + 0.5f); }
    static bool IsClamp(int value, int min, int max) { return min <= value && value < max; }
    static float GetFloatRemainder(float value, int mold);
};
