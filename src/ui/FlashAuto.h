#pragma once
// A white flash of an image each time it is switched on: full white, then fading in steps of
// 0.02 s over `time` seconds.
#include "fx/MaterialProps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"

namespace plat {
class Image;
}

class FlashAuto final : public plat::ComponentT<FlashAuto> {
public:
    FlashAuto() = default;
    FlashAuto(const FlashAuto& o) : ComponentT(o), time(o.time) {}

    static constexpr const char* kWhite = "_WhiteRare";
    plat::Handle<plat::Image> image;
    float time = 0.2f;
    // The image material's private copy (no shaders exist here).
    MaterialProps material{"Shader/WhiteFlash"};

    float White() const { return material.GetFloat(kWhite); }
    void OnEnable() override;
    void OnDestroy() override { sequence.Kill(); }
    void Deserialize(const nlohmann::json& props) override;

private:
    plat::Sequence sequence;
};
