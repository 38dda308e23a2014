#pragma once
// Readers for the template properties of interface components. A missing or mistyped value
// keeps the default; nothing here throws.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace plat {

inline float ReadFloat(const nlohmann::json& j, const char* key, float def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : def;
}
inline int ReadInt(const nlohmann::json& j, const char* key, int def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : def;
}
inline bool ReadBool(const nlohmann::json& j, const char* key, bool def) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : def;
}
inline std::string ReadString(const nlohmann::json& j, const char* key, const std::string& def) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : def;
}
inline Vector2 ReadVec2(const nlohmann::json& j, const char* key, Vector2 def) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return def;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// "#RRGGBB" or "#RRGGBBAA"; false (and c untouched) when malformed.
bool ParseHexColor(std::string_view hex, Color& c);

// Colour as [r, g, b(, a)] in 0..1 or as "#RRGGBB(AA)".
inline Color ReadColor(const nlohmann::json& j, const char* key, Color def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (it->is_string()) {
        Color c = def;
        return ParseHexColor(it->get<std::string>(), c) ? c : def;
    }
    if (!it->is_array() || it->size() < 3) return def;
    auto ch = [&](size_t i, float d) {
        return i < it->size() && (*it)[i].is_number() ? (*it)[i].get<float>() : d;
    };
    return {ch(0, def.r), ch(1, def.g), ch(2, def.b), ch(3, 1.0f)};
}

}  // namespace plat
