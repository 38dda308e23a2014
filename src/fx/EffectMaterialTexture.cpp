/*
 * Reads a list of texture names from JSON and, on request, writes one of them into the material
 * and onto a sprite renderer.
 */
#include "fx/EffectMaterialTexture.h"

#include <nlohmann/json.hpp>

#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"

void EffectMaterialTexture::Deserialize(const nlohmann::json& j) {
    if (auto it = j.find("m_TextureList"); it != j.end() && it->is_array()) {
        m_TextureList.clear();
        for (const auto& t : *it)
            if (t.is_string()) m_TextureList.push_back(t.get<std::string>());
    }
}

void EffectMaterialTexture::SetTexture(int index) {
    if (index < 0 || index >= static_cast<int>(m_TextureList.size())) return;
    material.mainTexture = m_TextureList[static_cast<size_t>(index)];
    plat::SpriteRenderer* r = m_Renderer.Get();
    // Without an assigned renderer the one on this object is used; it is not stored, so the lookup
    // repeats on each call.
    if (!r && gameObject()) r = GetComponent<plat::SpriteRenderer>();
    if (r) r->sprite = material.mainTexture;
}
