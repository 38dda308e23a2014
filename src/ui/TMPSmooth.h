#pragma once
// A moving glint on a text: while enabled the text wears this component's own copy of the glint
// material and its colour, and the material's "_FaceUVSpeedX" sweeps from -1 up to
// "_FaceUVSpeedY" (the text's preferred width / 200) and starts again. Font materials are kept
// here for a renderer port to read: the text stand-in draws no shader.
#include <optional>
#include <string>

#include "fx/MaterialProps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class Text;
}

class TMPSmooth final : public plat::ComponentT<TMPSmooth> {
public:
    TMPSmooth() = default;
    TMPSmooth(const TMPSmooth& o)
        : ComponentT(o),
          speedX(o.speedX),
          fontColor(o.fontColor),
          isColorGradient(o.isColorGradient),
          smoothMaterial(o.smoothMaterial) {}

    float speedX = 1;
    plat::Color fontColor = plat::Color::white();
    bool isColorGradient = false;
    MaterialProps smoothMaterial{"smooth"};

    void Deserialize(const nlohmann::json& props) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

    void UpdateSmoothSpeed();
    // One glint step of a material: x grows by speed x dt, back to -1 past "_FaceUVSpeedY".
    static void Glint(MaterialProps& material, float speed, float deltaTime);
    MaterialProps& curSmoothMaterial();
    // The material the text wears now (nullptr: its own font material).
    const MaterialProps* TextMaterial() const { return m_TextMaterial; }
    bool ColorGradient() const { return m_Gradient; }

private:
    plat::Handle<plat::Text> tmp;
    const MaterialProps* oldMaterial = nullptr;
    plat::Color oldFontColor = plat::Color::white();
    std::optional<MaterialProps> _curSmoothMaterial;
    const MaterialProps* m_TextMaterial = nullptr;
    bool m_Gradient = false;
};
