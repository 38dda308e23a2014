/*
 * Starts with a curve from 0 to 1, which also serves as the fallback when the template's "Curve"
 * is read.
 */
#include "events/views/EventHand.h"

#include <nlohmann/json.hpp>

EventHand::EventHand() : Curve({{0, 0, 0, 0}, {1, 1, 0, 0}}) {}

void EventHand::Deserialize(const nlohmann::json& props) {
    Curve = plat::AnimationCurve::Read(props, "Curve", Curve, "EventHand");
}
