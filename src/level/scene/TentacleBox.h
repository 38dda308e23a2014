#pragma once
// A hit box of a sea tentacle, carried by its template on one of the tentacle's bones. Its
// centre and angle are refreshed from the bones it hangs on, so the box follows the swaying
// tentacle.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class Transform;
}

class TentacleBox final : public plat::ComponentT<TentacleBox> {
public:
    TentacleBox() = default;
    TentacleBox(const TentacleBox& o) : ComponentT(o), size(o.size), bones(o.bones) {}

    // Width and height in logic units.
    plat::Vector2 size{};
    // The chain of bones the box hangs on, as paths from the tentacle's root, foot first.
    std::vector<std::string> bones;
    // Bound from `bones` by the tentacle once its template is shown.
    std::vector<plat::Handle<plat::Transform>> m_Transforms;
    // Refreshed by the tentacle: the centre in logic coordinates and the angle in degrees.
    plat::Vector3 m_Position{};
    float r = 0;

    plat::Vector2 GetSize() const { return size; }
    plat::Vector3 GetPos() const { return m_Position; }
    float GetRotation() const { return r; }

    void Deserialize(const nlohmann::json& props) override;
};

// Registers TentacleBox by class name (once).
void RegisterTentacleBox();
