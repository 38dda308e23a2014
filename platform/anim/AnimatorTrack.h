#pragma once
// One property track of an animator state: a curve per value of the property, applied to the
// object at `path` (relative to the animator's object, "" = itself). Template form:
//   {"path":"Bg","property":"alpha","keys":[{"time":0,"value":[0]},{"time":0.3,"value":[1]}]}
// Properties: position (2 values: anchored position under a RectTransform, else local x, y),
// scale (2), rotation (1, degrees about z), alpha (1: the object's CanvasGroup, else the
// colour of its graphic or renderer). Keys may carry inTangent/outTangent per value; keys
// without them interpolate linearly.
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Handle.h"

namespace plat {

class GameObject;

class AnimatorTrack {
public:
    enum class Property { Position, Scale, Rotation, Alpha };

    std::string path;
    Property property = Property::Position;
    std::array<AnimationCurve, 2> curves;

    int valueCount() const { return property == Property::Position || property == Property::Scale ? 2 : 1; }
    // Sets the property of target to the curves' values at clipTime (seconds).
    void Apply(GameObject& target, float clipTime) const;

    static bool FromJson(const nlohmann::json& j, AnimatorTrack& out, std::string& error);

    // The object the track drives, found once by path from the animator's object (a copy of
    // the animator finds its own).
    Handle<GameObject> target;
    bool resolved = false;
};

}  // namespace plat
