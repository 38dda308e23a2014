#pragma once
// Recolours the vortex effect in one of four colour schemes: the base system's picture from a
// list and the tint of its other systems' materials.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "fx/MaterialProps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class Effect_XuanWo final : public plat::ComponentT<Effect_XuanWo> {
public:
    static constexpr const char* kTint = "_TintColor";
    int type = 0;
    std::vector<std::string> diTextures;
    // The materials of the systems (private copies: no shaders exist here).
    MaterialProps di, xz, xuanwo, wai, liang, liang2, lz;
    // xz's colour over lifetime as (time, colour) keys; empty when the scheme leaves it alone.
    std::vector<std::pair<float, plat::Color>> xzColorOverLifetime;

    // Applies scheme `type`; an index past the pictures changes nothing, a scheme past 3 stops
    // after the picture.
    void SetType(int type);
    void Deserialize(const nlohmann::json& props) override;
};
