#pragma once
// A shadow that follows a scaled model: it takes the model's scale and rotation and drops
// further below it the larger the model grows (a jump seen from above).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
}

class Shadow final : public plat::ComponentT<Shadow> {
public:
    Shadow() = default;
    Shadow(const Shadow& o)
        : ComponentT(o),
          minScale(o.minScale),
          maxScale(o.maxScale),
          minShadowOffset(o.minShadowOffset),
          maxShadowOffset(o.maxShadowOffset),
          m_ModelPath(o.m_ModelPath),
          m_ShadowPath(o.m_ShadowPath) {}

    plat::Handle<plat::GameObject> model;
    plat::Handle<plat::GameObject> shadow;
    float minScale = 0.8f;
    float maxScale = 1;
    float minShadowOffset = 0;
    float maxShadowOffset = -100;

    // The shadow's drop along the model's up axis for a model x scale.
    float Offset(float scale) const;
    void Awake() override { WantUpdate(true); }
    void Update(float dt) override;
    void Deserialize(const nlohmann::json& props) override;

private:
    std::string m_ModelPath, m_ShadowPath;
    bool m_Bound = false;
};
