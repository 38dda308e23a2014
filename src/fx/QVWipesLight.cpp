/*
 * Both components turn elapsed time into shader properties. The wipe keeps one clock, advanced by
 * Step, whose wrap ends a cycle of delay plus sweep; the phase taken from it feeds the material
 * and the tint of the image or sprite alike. The tint is worked out from the colour captured on
 * enable, not from the last frame's, so it cannot build up. The flash has its own clock, which
 * runs from FlashWhite until totalTime has passed.
 */
#include "fx/QVWipesLight.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonProps.h"

void QV_WipesLight::Deserialize(const nlohmann::json& j) {
    m_Float_Speed = plat::ReadFloat(j, "m_Float_Speed", m_Float_Speed);
    m_Float_FirstDelayTime = plat::ReadFloat(j, "m_Float_FirstDelayTime", m_Float_FirstDelayTime);
    m_Float_DelayTime = plat::ReadFloat(j, "m_Float_DelayTime", m_Float_DelayTime);
    m_Float_Width = plat::ReadFloat(j, "m_Float_Width", m_Float_Width);
    m_Float_Brightness = plat::ReadFloat(j, "m_Float_Brightness", m_Float_Brightness);
    m_Int_Angle = plat::ReadInt(j, "m_Int_Angle", m_Int_Angle);
}

plat::IColorTarget* QV_WipesLight::Target() const {
    plat::GameObject* go = gameObject();
    if (!go) return nullptr;
    if (auto* img = go->GetComponent<plat::Image>()) return img;
    if (auto* sr = go->GetComponent<plat::SpriteRenderer>()) return sr;
    return nullptr;
}

void QV_WipesLight::OnEnable() {
    m_Float_AniUseTime = 0;
    m_Bool_IsFirst = false;
    if (plat::IColorTarget* t = Target()) {
        m_Base = t->GetColor();
        m_HasBase = true;
    }
    // A step of no time writes the start state at once, so nothing from an earlier run shows until
    // the first Update.
    Step(0);
}

void QV_WipesLight::OnDisable() {
    if (plat::IColorTarget* t = Target(); t && m_HasBase) t->SetColor(m_Base);
    m_HasBase = false;
}

void QV_WipesLight::Step(float dt) {
    m_Float_AniUseTime += dt;
    // The flag is false during the first cycle and true from the first wrap on, so false selects
    // the first delay.
    float d = m_Bool_IsFirst ? m_Float_DelayTime : m_Float_FirstDelayTime;
    if (m_Float_AniUseTime > m_Float_Speed + d) {
        m_Float_AniUseTime = 0;
        m_Bool_IsFirst = true;
    }
    // Negative while the delay runs, then 0 to 1 across the sweep. With a speed of 1 and a delay
    // of 2, a clock of 2.5 gives 0.5: _OffsetX is 0 and the tint is at its peak.
    float p = (m_Float_AniUseTime - d) / m_Float_Speed;
    MaterialProps& m = m_Material_WipesLight;
    m.SetFloat("_OffsetX", p < 0 ? 3.14f : 3.14f - 6.28f * std::min(p, 1.0f));
    // The width reaches the shader as a whole number from 0 to 10, rounded down: 0.57 becomes 5.
    m.SetFloat("_Width", static_cast<float>(static_cast<int>(10 * std::clamp(m_Float_Width, 0.0f, 1.0f))));
    m.SetFloat("_Brightness", m_Float_Brightness);
    m.SetFloat("_Angle", std::clamp(static_cast<float>(m_Int_Angle) / 90.0f, 0.0f, 1.0f));
    m.colors["_ChangeColor"] = m_ChangeColor;
    m.SetFloat("_StencilComp", static_cast<float>(m_Int_StencilComp));
    if (!m_HasBase) return;
    if (plat::IColorTarget* t = Target()) {
        const float band = p >= 0 && p <= 1 ? std::sin(3.14159265f * p) : 0.0f;
        // At mid-sweep with a brightness of 0.5, k is 0.5 and a channel of 0.2 rises to 0.6. Alpha
        // stays at its base value.
        const float k = band * std::clamp(m_Float_Brightness, 0.0f, 1.0f);
        t->SetColor({m_Base.r + (1 - m_Base.r) * k, m_Base.g + (1 - m_Base.g) * k,
                     m_Base.b + (1 - m_Base.b) * k, m_Base.a});
    }
}

void QV_Brigtness::OnEnable() {
    m_Material_Brigtness.SetFloat("_Brightness", 1);
}

void QV_Brigtness::FlashWhite() {
    SetEnabled(true);
    m_Material_Brigtness.SetFloat("_Brightness", 1);
    m_Flashing = true;
    m_T = 0;
}

void QV_Brigtness::Update(float dt) {
    if (!m_Flashing) return;
    float h = totalTime / 2;
    // Rises in the first half and falls in the second: with a totalTime of 0.5, both 0.125 s and
    // 0.375 s give 1.4.
    float v = m_T <= h ? 1 + 0.8f * std::min(m_T / h, 1.0f) : 1.8f - 0.8f * std::min((m_T - h) / h, 1.0f);
    m_Material_Brigtness.SetFloat("_Brightness", v);
    m_T += dt;
    if (m_T >= totalTime) {
        m_Flashing = false;
        SetEnabled(false);
    }
}
