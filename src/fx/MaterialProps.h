#pragma once
// A private copy of a material's animated properties. No shaders exist here, so the drivers
// keep the values they would write; a renderer port reads them from this copy.
#include <string>
#include <unordered_map>

#include "platform/engine/Math.h"

struct MaterialProps {
    MaterialProps() = default;
    explicit MaterialProps(std::string n) : name(std::move(n)) {}
    std::string name;
    std::string mainTexture;  // picture address; empty keeps the material's own
    plat::Vector2 mainTextureOffset{0, 0};
    std::unordered_map<std::string, float> floats;
    std::unordered_map<std::string, plat::Color> colors;

    void SetFloat(const std::string& key, float v) { floats[key] = v; }
    float GetFloat(const std::string& key) const {
        auto it = floats.find(key);
        return it == floats.end() ? 0.0f : it->second;
    }
    void SetColor(const std::string& key, plat::Color c) { colors[key] = c; }
    plat::Color GetColor(const std::string& key) const {
        auto it = colors.find(key);
        return it == colors.end() ? plat::Color::white() : it->second;
    }
};
