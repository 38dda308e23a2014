/*
 * Runs a moving glint over a text while enabled. OnEnable swaps in the component's own material
 * and colour, Update advances the glint, and OnDisable puts back what OnEnable saved.
 */
#include "ui/TMPSmooth.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/Text.h"

void TMPSmooth::Deserialize(const nlohmann::json& j) {
    speedX = plat::ReadFloat(j, "speedX", speedX);
    fontColor = plat::ReadColor(j, "fontColor", fontColor);
    isColorGradient = plat::ReadBool(j, "isColorGradient", isColorGradient);
    smoothMaterial.name = plat::ReadString(j, "smoothMaterial", smoothMaterial.name);
}

void TMPSmooth::Awake() {
    tmp = plat::MakeHandle(gameObject()->GetComponent<plat::Text>());
    WantUpdate(true);
}

// Filled from smoothMaterial on first use, so animating it leaves the configured one unchanged.
MaterialProps& TMPSmooth::curSmoothMaterial() {
    if (!_curSmoothMaterial) _curSmoothMaterial = smoothMaterial;
    return *_curSmoothMaterial;
}

void TMPSmooth::OnEnable() {
    plat::Text* t = tmp.Get();
    if (!t) return;
    // The old values must be saved before the lines below overwrite them.
    oldMaterial = m_TextMaterial;
    oldFontColor = t->color();
    m_TextMaterial = &curSmoothMaterial();
    m_Gradient = isColorGradient;
    t->SetColor(fontColor);
    UpdateSmoothSpeed();
}

void TMPSmooth::OnDisable() {
    plat::Text* t = tmp.Get();
    if (!t) return;
    m_TextMaterial = oldMaterial;
    t->SetColor(oldFontColor);
    m_Gradient = false;
}

void TMPSmooth::UpdateSmoothSpeed() {
    // Sets where the glint wraps: a text 500 wide gives 2.5. A later text change does not move
    // this limit until the method runs again.
    if (plat::Text* t = tmp.Get()) curSmoothMaterial().SetFloat("_FaceUVSpeedY", t->preferredWidth() / 200);
}

void TMPSmooth::Glint(MaterialProps& m, float speed, float dt) {
    float x = m.GetFloat("_FaceUVSpeedX") + speed * dt;
    // Past the limit the glint restarts at -1 and drops the overshoot.
    if (x > m.GetFloat("_FaceUVSpeedY")) x = -1;
    m.SetFloat("_FaceUVSpeedX", x);
}

void TMPSmooth::Update(float dt) {
    if (m_TextMaterial == &curSmoothMaterial()) Glint(curSmoothMaterial(), speedX, dt);
}
