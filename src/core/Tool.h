#pragma once
// General helpers. This file holds the curve, contact and random helpers of the foundation
// kit; the reward, icon and animation helpers join the class with their own subsystems.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/EngineRandom.h"
#include "platform/engine/Math.h"

class Tool {
public:
    struct Sphere {
        plat::Vector2 c;
        float r = 0;
        Sphere() = default;
        Sphere(plat::Vector2 c_, float r_) : c(c_), r(r_) {}
    };
    enum class Dir : int {
        up = 0,
        down = 1,
        right = 2,
        left = 3,
        leftUp = 4,
        rightUp = 5,
        leftDown = 6,
        rightDown = 7
    };

    // Quadratic Bezier point (1-t)^2 p0 + 2(1-t)t p1 + t^2 p2; t is not clamped.
    static plat::Vector3 CalculateCubicBezierPoint(float t, plat::Vector3 p0, plat::Vector3 p1,
                                                   plat::Vector3 p2);
    // segmentNum points at t = i / segmentNum for i = 1..segmentNum (the start is not included).
    static std::vector<plat::Vector3> GetBeizerList(plat::Vector3 start, plat::Vector3 control,
                                                    plat::Vector3 end, int segmentNum);

    // First hit of the ray p + s*d (d of length 1) on the circle; false when it misses.
    static bool RaySphere(plat::Vector2 p, plat::Vector2 d, const Sphere& s, plat::Vector2& q);
    // Crossing of the two lines (not rays); false for two vertical lines or equal slopes.
    static bool RayLine(plat::Vector2 p1, plat::Vector2 d1, plat::Vector2 p2, plat::Vector2 d2,
                        plat::Vector2& q);
    // Foot of the perpendicular from p1 onto the line through p2 along d2.
    static plat::Vector2 VerticalLine(plat::Vector2 p1, plat::Vector2 p2, plat::Vector2 d2);
    static bool IsContain(float a, float b, float t) { return std::min(a, b) <= t && t <= std::max(a, b); }
    static Dir GetDir(float angle);

    // Shuffles in place: each element i swaps with a uniformly drawn element of the whole list.
    template <typename T>
    static void UpsetList(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i) std::swap(list[i], list[EngineRandom::Range(0, n)]);
    }
    // count random decimal digits.
    static std::string GetRandomCode(int count);
    // A random avatar id from 7 to 13.
    static int GetRandHeadIconId() { return EngineRandom::Range(7, 14); }
};
