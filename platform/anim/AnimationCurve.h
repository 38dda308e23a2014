#pragma once
// A keyframed curve: Hermite segments between keys with in/out tangents, evaluated by time.
// Level logic reads curves every logic frame, so evaluation is plain float maths in a fixed
// order (no fused or approximate operations): the same keys and time give the same bits.
// Template form:
//   {"keys":[{"time":0,"value":0,"inTangent":0,"outTangent":1}, ...],
//    "preWrap":"clamp", "postWrap":"clamp"}        wraps: clamp, loop, pingpong
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace plat {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // A straight line between two keys (tangents set to its slope).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    // Keeps the keys sorted by time; a key at an existing time replaces it. Returns its index.
    int AddKey(Keyframe k);
    const std::vector<Keyframe>& keys() const { return m_Keys; }
    int length() const { return static_cast<int>(m_Keys.size()); }
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    // 0 with no keys; the key's value with one.
    float Evaluate(float time) const;
    // Sets every tangent that is marked missing (NaN) to the slope towards its neighbour, so
    // keys given without tangents interpolate linearly.
    void FillLinearTangents();

    // Reads the template form; false (with a reason in error) when it is malformed. A bad key
    // is reported, never silently dropped; the curve is left empty then.
    static bool FromJson(const nlohmann::json& j, AnimationCurve& out, std::string& error);
    // A curve property of a template entry: absent keeps def; malformed logs an error naming
    // `where` and the key, and keeps def.
    static AnimationCurve Read(const nlohmann::json& props, const char* key, const AnimationCurve& def,
                               const std::string& where);
    static WrapMode ParseWrap(const std::string& name, bool& ok);

private:
    float WrapTime(float time) const;
    std::vector<Keyframe> m_Keys;
};

}  // namespace plat
