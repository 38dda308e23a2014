#pragma once
// Scrolls its object's texture offset a fixed step per frame (flowing textures of particle and
// trail effects): past 2 or below 0 an axis jumps back to 1.
#include "fx/MaterialProps.h"
#include "platform/engine/Component.h"

class UVMove final : public plat::ComponentT<UVMove> {
public:
    bool Run = true;
    bool horizontal = true;
    float horizontalSpeed = 0.01f;
    bool vertical = true;
    float verticalSpeed = 0.01f;
    MaterialProps mat;

    void Awake() override { WantUpdate(true); }
    void OnEnable() override { Run = true; }
    void Update(float) override { Step(); }
    void Step();
    void Deserialize(const nlohmann::json& props) override;
};
