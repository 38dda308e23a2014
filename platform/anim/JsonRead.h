/*
 * Lookups that fall back to a caller's default instead of failing, so a Deserialize method can
 * pass a field's current value and keep it when the key is absent. The "At" forms find a key and
 * hand its value to the matching converter.
 */
#pragma once
// Small readers for template properties: vectors as [x, y(, z)], colours as [r, g, b(, a)]
// or {"r":..,"g":..,"b":..,"a":..}. A malformed value keeps the default.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Math.h"

namespace plat::json_read {

inline float Num(const nlohmann::json& j, const char* key, float def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : def;
}
// Accepts any JSON number; a fraction is truncated, so 2.7 reads as 2.
inline int Int(const nlohmann::json& j, const char* key, int def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<int>() : def;
}
// Numbers do not count as booleans: 1 gives the default.
inline bool Bool(const nlohmann::json& j, const char* key, bool def) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : def;
}
inline std::string Str(const nlohmann::json& j, const char* key, const std::string& def) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : def;
}
inline Vector2 Vec2(const nlohmann::json& v, Vector2 def) {
    if (!v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number()) return def;
    return {v[0].get<float>(), v[1].get<float>()};
}
inline Vector3 Vec3(const nlohmann::json& v, Vector3 def) {
    if (!v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number()) return def;
    // A missing z becomes 0, not def.z: [1, 2] with default (5, 5, 5) gives (1, 2, 0).
    float z = v.size() > 2 && v[2].is_number() ? v[2].get<float>() : 0.0f;
    return {v[0].get<float>(), v[1].get<float>(), z};
}
inline Color Col(const nlohmann::json& v, Color def) {
    if (v.is_array() && v.size() >= 3) {
        // In an array, a missing alpha means opaque, whatever the default's alpha. In an object it
        // keeps the default: with def.a 0.5, [1, 0, 0] has alpha 1 but {"r": 1} has 0.5.
        auto c = [&](size_t i, float d) { return i < v.size() && v[i].is_number() ? v[i].get<float>() : d; };
        return {c(0, def.r), c(1, def.g), c(2, def.b), c(3, 1.0f)};
    }
    if (v.is_object())
        return {Num(v, "r", def.r), Num(v, "g", def.g), Num(v, "b", def.b), Num(v, "a", def.a)};
    return def;
}
inline Vector2 Vec2At(const nlohmann::json& j, const char* key, Vector2 def) {
    auto it = j.find(key);
    return it != j.end() ? Vec2(*it, def) : def;
}
inline Color ColAt(const nlohmann::json& j, const char* key, Color def) {
    auto it = j.find(key);
    return it != j.end() ? Col(*it, def) : def;
}

}  // namespace plat::json_read
