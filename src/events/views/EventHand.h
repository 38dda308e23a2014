#pragma once
// The easing of a streak ladder's hand when it falls back after a loss: rate over the fall's
// normalised time, set on the window's template.
#include <nlohmann/json_fwd.hpp>

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Component.h"

class EventHand final : public plat::ComponentT<EventHand> {
public:
    EventHand();
    plat::AnimationCurve Curve;
    void Deserialize(const nlohmann::json& props) override;
};
