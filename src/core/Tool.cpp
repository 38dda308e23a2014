#include "core/Tool.h"

#include <algorithm>
#include <cmath>

using plat::Vector2;
using plat::Vector3;

Vector3 Tool::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    float u = 1.0f - t;
    float uu = u * u;
    float tt = t * t;
    return p0 * uu + p1 * (2.0f * u * t) + p2 * tt;
}

std::vector<Vector3> Tool::GetBeizerList(Vector3 start, Vector3 control, Vector3 end, int segmentNum) {
    std::vector<Vector3> out;
    if (segmentNum <= 0) return out;
    out.reserve(static_cast<size_t>(segmentNum));
    for (int i = 1; i <= segmentNum; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        out.push_back(CalculateCubicBezierPoint(t, start, control, end));
    }
    return out;
}

bool Tool::RaySphere(Vector2 p, Vector2 d, const Sphere& s, Vector2& q) {
    Vector2 m = p - s.c;
    float b = Vector2::Dot(m, d);
    float k = Vector2::Dot(m, m) - s.r * s.r;
    if ((b > 0 && k > 0) || b * b - k < 0) return false;
    float t = -b - std::sqrt(b * b - k);
    if (t < 0) t = 0;
    q = p + d * t;
    return true;
}

bool Tool::RayLine(Vector2 p1, Vector2 d1, Vector2 p2, Vector2 d2, Vector2& q) {
    bool vertical1 = std::fabs(d1.x) <= 0.0001f;
    bool vertical2 = std::fabs(d2.x) <= 0.0001f;
    float k2 = vertical2 ? 0.0f : d2.y / d2.x;
    float b2 = p2.y - p2.x * k2;
    float x, y;
    if (vertical1) {
        if (vertical2) return false;
        x = p1.x;
        y = x * k2 + b2;
    } else {
        float k1 = d1.y / d1.x;
        float b1 = p1.y - p1.x * k1;
        if (vertical2) {
            x = p2.x;
            y = k1 * p2.x + b1;
        } else {
            if (k1 == k2) return false;
            x = (b2 - b1) / (k1 - k2);
            y = b1 + k1 * x;
        }
    }
    q = {x, y};
    return true;
}

Vector2 Tool::VerticalLine(Vector2 p1, Vector2 p2, Vector2 d2) {
    if (std::fabs(d2.x) <= 0.0001f) return {p2.x, p1.y};
    if (std::fabs(d2.y) <= 0.0001f) return {p1.x, p2.y};
    float k = d2.y / d2.x;
    float kp = -d2.x / d2.y;
    float x = (p2.y - p2.x * k - (p1.y - p1.x * kp)) / (kp - k);
    float y = p1.y - p1.x * kp + kp * x;
    return {x, y};
}

Tool::Dir Tool::GetDir(float angle) {
    if (angle < 0) angle += 360.0f;
    if (angle <= 22.5f || angle >= 337.5f) return Dir::left;
    if (angle <= 67.5f) return Dir::leftDown;
    if (angle <= 112.5f) return Dir::down;
    if (angle <= 157.5f) return Dir::rightDown;
    if (angle <= 202.5f) return Dir::right;
    if (angle <= 247.5f) return Dir::rightUp;
    if (angle <= 292.5f) return Dir::up;
    return Dir::leftUp;
}

std::string Tool::GetRandomCode(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + EngineRandom::Range(0, 10));
    return s;
}
