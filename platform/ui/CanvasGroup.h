#pragma once
// Fades and locks a whole interface subtree: alpha multiplies into every graphic below,
// interactable gates buttons and fields, blocksRaycasts lets touches pass through.
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"

namespace plat {

class Transform;

class CanvasGroup final : public ComponentT<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the walk: groups above this one do not apply.
    bool ignoreParentGroups = false;

    void Deserialize(const nlohmann::json& props) override;

    // Combined effect of the enabled groups on t and its ancestors.
    static float EffectiveAlpha(const Transform* t);
    static bool EffectiveInteractable(const Transform* t);
    static bool EffectiveBlocksRaycasts(const Transform* t);
};

}  // namespace plat
