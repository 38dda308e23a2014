/*
 * Builds keyframed curves from code or JSON and samples them by time. FromJson checks each key
 * through ReadNumber, inserts it with AddKey and finally fills in the tangents that were not
 * given. Evaluate first maps the time into the key range with WrapTime, then finds the surrounding
 * pair by binary search and blends it. Both the search and the divisions by key distance rely on
 * AddKey keeping times sorted and distinct.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"

namespace plat {
namespace {
// Marks a tangent absent from the JSON. It cannot be confused with a given value, since ReadNumber
// rejects anything not finite, and an explicit 0 stays a flat tangent.
constexpr float kMissing = std::numeric_limits<float>::quiet_NaN();

bool ReadNumber(const nlohmann::json& k, const char* key, float& out, bool required, std::string& error,
                size_t index) {
    auto it = k.find(key);
    if (it == k.end()) {
        if (required) error = "key " + std::to_string(index) + ": missing \"" + key + "\"";
        // An absent optional number succeeds and leaves out as the caller preset it.
        return !required;
    }
    if (!it->is_number()) {
        error = "key " + std::to_string(index) + ": \"" + key + "\" is not a number";
        return false;
    }
    double d = it->get<double>();
    // The bound lies well inside float range, so the cast below cannot overflow to infinity.
    if (!std::isfinite(d) || std::fabs(d) > 1e30) {
        error = "key " + std::to_string(index) + ": \"" + key + "\" is out of range";
        return false;
    }
    out = static_cast<float>(d);
    return true;
}
}  // namespace

// Input may be in any order; of keys with equal times the last one wins. Missing tangents are not
// filled here.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Linear(0, 0, 2, 10) gets slope 5. With equal times the slope is 0 and the second key
    // replaces the first, leaving a constant v1.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

int AnimationCurve::AddKey(Keyframe k) {
    // Finds the first key not earlier than the new one: either the key to replace or the place to
    // insert before.
    auto it = std::lower_bound(m_Keys.begin(), m_Keys.end(), k.time,
                               [](const Keyframe& a, float t) { return a.time < t; });
    if (it != m_Keys.end() && it->time == k.time) {
        *it = k;
    } else {
        it = m_Keys.insert(it, k);
    }
    return static_cast<int>(it - m_Keys.begin());
}

void AnimationCurve::FillLinearTangents() {
    const size_t n = m_Keys.size();
    for (size_t i = 0; i < n; ++i) {
        Keyframe& k = m_Keys[i];
        // For keys (0, 0), (2, 10), (3, 10) the middle one gets 5 arriving and 0 leaving. The
        // outer sides of the first and last keys have no neighbour and become flat.
        if (std::isnan(k.inTangent))
            k.inTangent = i > 0 ? (k.value - m_Keys[i - 1].value) / (k.time - m_Keys[i - 1].time) : 0.0f;
        if (std::isnan(k.outTangent))
            k.outTangent = i + 1 < n ? (m_Keys[i + 1].value - k.value) / (m_Keys[i + 1].time - k.time) : 0.0f;
    }
}

// Needs at least one key. Times inside the range, both ends included, come back unchanged, so a
// looping curve sampled exactly at its last key gives that key's value and not the first one's.
float AnimationCurve::WrapTime(float time) const {
    const float first = m_Keys.front().time, last = m_Keys.back().time;
    const float span = last - first;
    if (!(span > 0)) return first;
    WrapMode mode;
    if (time < first)
        mode = preWrapMode;
    else if (time > last)
        mode = postWrapMode;
    else
        return time;
    if (mode == WrapMode::Clamp) return time < first ? first : last;
    // fmod keeps the sign of its first argument, hence the correction. With keys from 0 to 2, time
    // -0.5 gives -0.5 and then 1.5, which is what Loop samples.
    float rel = std::fmod(time - first, span);
    if (rel < 0) rel += span;
    if (mode == WrapMode::Loop) return first + rel;
    // Ping-pong: every other span runs backwards.
    float cycles = std::floor((time - first) / span);
    // On the same keys, ping-pong at 2.5 has cycle 1 and rel 0.5, so it samples 1.5. At -0.5 the
    // cycle is -1, also backwards, and it samples 0.5.
    bool backwards = std::fmod(std::fabs(cycles), 2.0f) == 1.0f;
    return backwards ? last - rel : first + rel;
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    if (m_Keys.size() == 1 || std::isnan(time)) return m_Keys.front().value;
    float t = WrapTime(time);
    // Finds the first key strictly later than t, so a time exactly on a key starts that key's
    // segment with s = 0.
    auto hi = std::upper_bound(m_Keys.begin(), m_Keys.end(), t,
                               [](float x, const Keyframe& k) { return x < k.time; });
    if (hi == m_Keys.begin()) return m_Keys.front().value;
    if (hi == m_Keys.end()) return m_Keys.back().value;
    const Keyframe& a = *(hi - 1);
    const Keyframe& b = *hi;
    const float dt = b.time - a.time;
    const float s = (t - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite basis.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the segment. From (0, 0) to (2,
    // 10) with both slopes 5, t = 1 gives 0 + 1.25 + 5 - 1.25 = 5, the straight line's midpoint.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

WrapMode AnimationCurve::ParseWrap(const std::string& name, bool& ok) {
    ok = true;
    if (name == "clamp") return WrapMode::Clamp;
    if (name == "loop") return WrapMode::Loop;
    if (name == "pingpong") return WrapMode::PingPong;
    ok = false;
    return WrapMode::Clamp;
}

bool AnimationCurve::FromJson(const nlohmann::json& j, AnimationCurve& out, std::string& error) {
    // Cleared first and assigned only after everything parsed, so a failure cannot leave a partial
    // curve behind.
    out = AnimationCurve();
    if (!j.is_object()) {
        error = "curve is not an object";
        return false;
    }
    auto keys = j.find("keys");
    if (keys == j.end() || !keys->is_array()) {
        error = "curve has no \"keys\" list";
        return false;
    }
    if (keys->size() > 4096) {
        error = "curve has more than 4096 keys";
        return false;
    }
    AnimationCurve c;
    for (size_t i = 0; i < keys->size(); ++i) {
        const auto& k = (*keys)[i];
        if (!k.is_object()) {
            error = "key " + std::to_string(i) + " is not an object";
            return false;
        }
        Keyframe key{0, 0, kMissing, kMissing};
        if (!ReadNumber(k, "time", key.time, true, error, i) ||
            !ReadNumber(k, "value", key.value, true, error, i) ||
            !ReadNumber(k, "inTangent", key.inTangent, false, error, i) ||
            !ReadNumber(k, "outTangent", key.outTangent, false, error, i))
            return false;
        // Keys may be listed in any order, and a repeated time replaces the earlier key.
        c.AddKey(key);
    }
    // Both wraps are optional and default to clamp. The second letter of the name tells them apart
    // below.
    for (const char* name : {"preWrap", "postWrap"}) {
        auto it = j.find(name);
        if (it == j.end()) continue;
        bool ok = it->is_string();
        WrapMode m = ok ? ParseWrap(it->get<std::string>(), ok) : WrapMode::Clamp;
        if (!ok) {
            error = std::string("\"") + name + "\" must be clamp, loop or pingpong";
            return false;
        }
        (name[1] == 'r' ? c.preWrapMode : c.postWrapMode) = m;
    }
    // Has to wait for the last key, because slopes depend on the final neighbours.
    c.FillLinearTangents();
    out = std::move(c);
    return true;
}

AnimationCurve AnimationCurve::Read(const nlohmann::json& props, const char* key, const AnimationCurve& def,
                                    const std::string& where) {
    auto it = props.find(key);
    if (it == props.end()) return def;
    AnimationCurve c;
    std::string error;
    if (AnimationCurve::FromJson(*it, c, error)) return c;
    Debug::LogError(where + ": curve \"" + key + "\": " + error);
    return def;
}

}  // namespace plat
