#pragma once
// Fits the camera on its object to a 1080 x 1920 reference: on screens narrower than the
// reference the orthographic size grows so the reference width stays visible. Also the model
// camera that renders into a texture (shown and hidden by the screens that use it).
#include "core/MSingleton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Camera;
class Transform;
}  // namespace plat

class UICameraAdjustor final : public plat::ComponentT<UICameraAdjustor> {
public:
    float standard_width = 1080, standard_height = 1920;
    float device_width = 0, device_height = 0;
    void Awake() override;
    // The orthographic size for a screen aspect (0 when the camera keeps its own).
    static float SizeFor(float screenAspect);
};

class ModelRoot final : public MSingleton<ModelRoot> {
public:
    ModelRoot() = default;
    ModelRoot(const ModelRoot& o) : MSingleton(o) {}
    std::unique_ptr<plat::Component> Clone() const override { return std::make_unique<ModelRoot>(*this); }

    plat::Handle<plat::Camera> ModelCamera;
    plat::Handle<plat::Transform> Root;
    void Show();
    void Hide();
    // No render textures exist here: the camera keeps drawing where it draws.
    void RecoverTargetTexture() {}
};
