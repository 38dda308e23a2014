#pragma once
// Swaps the main texture of an effect's material from a list (the shooter's ball effect picks
// the picture of the ball it holds).
#include <string>
#include <vector>

#include "fx/MaterialProps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class SpriteRenderer;
}

class EffectMaterialTexture final : public plat::ComponentT<EffectMaterialTexture> {
public:
    std::vector<std::string> m_TextureList;
    // The renderer whose material changes; none keeps only the material copy.
    plat::Handle<plat::SpriteRenderer> m_Renderer;
    MaterialProps material;

    // Texture `index` of the list becomes the main texture; an index outside the list changes nothing.
    void SetTexture(int index);
    void Deserialize(const nlohmann::json& props) override;
};
