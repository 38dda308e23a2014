#pragma once
// The turning frames of a rocket and, per frame, where its smoke trail's root sits. Filled in the
// rocket's template; the rocket picks the entry of its current frame.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class GWSprite final : public plat::ComponentT<GWSprite> {
public:
    static constexpr int kFrames = 30;

    // Entry `index`, clamped into the lists; empty or zero when a list is empty.
    const std::string& GetGWSprite(int index) const;
    plat::Vector3 GetVector3(int index) const;
    void Deserialize(const nlohmann::json& props) override;

    std::vector<std::string> GWSpriteList;
    std::vector<plat::Vector3> EffVector3;
};

// Registers GWSprite by class name (once).
void RegisterGWSprite();
