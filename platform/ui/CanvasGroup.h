#pragma once
// Fades and locks a whole interface subtree: alpha multiplies into every graphic below,
// interactable gates buttons and fields, blocksRaycasts lets touches pass through.
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"

namespace plat {

class Transform;

class CanvasGroup final : public ComponentT<CanvasGroup> {
public:
    CanvasGroup() { ++s_Live; }
    CanvasGroup(const CanvasGroup& o)
        : ComponentT<CanvasGroup>(o),
          alpha(o.alpha),
          interactable(o.interactable),
          blocksRaycasts(o.blocksRaycasts),
          ignoreParentGroups(o.ignoreParentGroups) {
        ++s_Live;
    }
    ~CanvasGroup() override { --s_Live; }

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

private:
    // Groups in existence: with none, the walks above have nothing to find.
    static inline int s_Live = 0;
};

}  // namespace plat
