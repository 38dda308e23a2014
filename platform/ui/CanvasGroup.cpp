/*
 * Combines the enabled canvas groups met on the way from a transform up through its parents:
 * alphas multiply, while each flag must be set in all the groups visited. The three queries share
 * one upward walk and return the neutral value at once while no group exists.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/JsonProps.h"

namespace plat {

void CanvasGroup::Deserialize(const nlohmann::json& j) {
    alpha = ReadFloat(j, "alpha", alpha);
    interactable = ReadBool(j, "interactable", interactable);
    blocksRaycasts = ReadBool(j, "blocksRaycasts", blocksRaycasts);
    ignoreParentGroups = ReadBool(j, "ignoreParentGroups", ignoreParentGroups);
}

namespace {
template <typename Fn>
void ForEachGroup(const Transform* t, Fn fn) {
    for (; t; t = t->parent()) {
        for (auto& c : t->gameObject()->components()) {
            auto* g = detail::ComponentCast<const CanvasGroup>::Cast(c.get());
            if (!g || !g->enabled()) continue;
            fn(*g);
            // Tested after the callback, so the group that ends the walk still counts itself.
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Transform* t) {
    if (s_Live == 0) return 1;
    float a = 1;
    // Alpha 0.5 under a parent at 0.4 gives 0.2.
    ForEachGroup(t, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const Transform* t) {
    if (s_Live == 0) return true;
    bool on = true;
    ForEachGroup(t, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Transform* t) {
    if (s_Live == 0) return true;
    bool on = true;
    ForEachGroup(t, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace plat
