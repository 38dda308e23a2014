/*
 * Turns one JSON track into curves and writes their values at a given time onto an object.
 * FromJson checks the input, fills one curve per value of the property and stops with a message at
 * the first problem. Apply samples those curves and sets the matching transform, canvas group or
 * colour. Both rely on the same layout: curves[0] holds x or the single value, curves[1] holds y.
 */
#include "platform/anim/AnimatorTrack.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/Drawing.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace plat {
namespace {
// Marks a tangent that a key does not give. ReadValues rejects non-finite numbers, so nothing read
// from JSON can be mistaken for it.
constexpr float kMissing = std::numeric_limits<float>::quiet_NaN();

// A number, or one number per value: [a, b].
bool ReadValues(const nlohmann::json& k, const char* key, int count, float out[2], bool required,
                std::string& error, size_t index) {
    auto it = k.find(key);
    std::string where = "key " + std::to_string(index) + " \"" + key + "\"";
    // An absent optional key counts as success and leaves out untouched, so tangents keep their
    // NaN marker.
    if (it == k.end()) {
        if (required) error = where + " is missing";
        return !required;
    }
    auto num = [&](const nlohmann::json& v, float& f) {
        if (!v.is_number()) return false;
        double d = v.get<double>();
        // Tested as a double, before narrowing: 1e39, for instance, does not fit in a float.
        if (!std::isfinite(d) || std::fabs(d) > 1e30) return false;
        f = static_cast<float>(d);
        return true;
    };
    // With one value the brackets are optional: "time": 0.3 and "time": [0.3] read the same.
    if (it->is_number() && count == 1) {
        if (num(*it, out[0])) return true;
        error = where + " is out of range";
        return false;
    }
    // Elements beyond count are ignored; too few is an error.
    if (!it->is_array() || static_cast<int>(it->size()) < count) {
        error = where + " needs " + std::to_string(count) + " number(s)";
        return false;
    }
    for (int i = 0; i < count; ++i)
        if (!num((*it)[static_cast<size_t>(i)], out[i])) {
            error = where + " holds a value that is not a finite number";
            return false;
        }
    return true;
}

// Returns the first match in component order, or null. The component list keeps ownership.
IColorTarget* ColorTargetOf(GameObject& go) {
    for (const auto& c : go.components())
        if (auto* t = dynamic_cast<IColorTarget*>(c.get())) return t;
    return nullptr;
}
}  // namespace

void AnimatorTrack::Apply(GameObject& go, float t) const {
    Transform* tr = go.transform();
    switch (property) {
        case Property::Position: {
            Vector2 p{curves[0].Evaluate(t), curves[1].Evaluate(t)};
            if (auto* rt = go.GetComponent<RectTransform>()) {
                rt->SetAnchoredPosition(p);
            } else {
                // The track has no z value, so the current one is read back and kept.
                Vector3 lp = tr->localPosition();
                tr->SetLocalPosition({p.x, p.y, lp.z});
            }
            break;
        }
        case Property::Scale: {
            Vector3 s = tr->localScale();
            tr->SetLocalScale({curves[0].Evaluate(t), curves[1].Evaluate(t), s.z});
            break;
        }
        case Property::Rotation: {
            Vector3 e = tr->localEulerAngles();
            tr->SetLocalEulerAngles({e.x, e.y, curves[0].Evaluate(t)});
            break;
        }
        case Property::Alpha: {
            float a = curves[0].Evaluate(t);
            // A CanvasGroup takes precedence over a colour target. With neither, the track does
            // nothing.
            if (auto* g = go.GetComponent<CanvasGroup>()) {
                g->alpha = a;
            } else if (IColorTarget* c = ColorTargetOf(go)) {
                Color col = c->GetColor();
                col.a = a;
                c->SetColor(col);
            }
            break;
        }
    }
}

bool AnimatorTrack::FromJson(const nlohmann::json& j, AnimatorTrack& out, std::string& error) {
    // Starts from defaults, so nothing of an earlier track survives. After a failure out may be
    // half filled and must not be used.
    out = AnimatorTrack();
    if (!j.is_object()) {
        error = "track is not an object";
        return false;
    }
    if (auto p = j.find("path"); p != j.end()) {
        if (!p->is_string()) {
            error = "track \"path\" is not a string";
            return false;
        }
        out.path = p->get<std::string>();
    }
    auto prop = j.find("property");
    std::string name = prop != j.end() && prop->is_string() ? prop->get<std::string>() : "";
    if (name == "position")
        out.property = Property::Position;
    else if (name == "scale")
        out.property = Property::Scale;
    else if (name == "rotation")
        out.property = Property::Rotation;
    else if (name == "alpha")
        out.property = Property::Alpha;
    else {
        error = "track \"property\" must be position, scale, rotation or alpha (got '" + name + "')";
        return false;
    }
    auto keys = j.find("keys");
    if (keys == j.end() || !keys->is_array() || keys->empty() || keys->size() > 4096) {
        error = "track of '" + out.path + "' needs a \"keys\" list of 1 to 4096 keys";
        return false;
    }
    // Read after the property is chosen, because valueCount() depends on it.
    const int n = out.valueCount();
    for (size_t i = 0; i < keys->size(); ++i) {
        const auto& k = (*keys)[i];
        if (!k.is_object()) {
            error = "key " + std::to_string(i) + " is not an object";
            return false;
        }
        float time = 0, value[2] = {0, 0}, in[2] = {kMissing, kMissing}, outT[2] = {kMissing, kMissing};
        if (!ReadValues(k, "time", 1, &time, true, error, i) ||
            !ReadValues(k, "value", n, value, true, error, i) ||
            !ReadValues(k, "inTangent", n, in, false, error, i) ||
            !ReadValues(k, "outTangent", n, outT, false, error, i))
            return false;
        if (time < 0) {
            error = "key " + std::to_string(i) + " has a negative time";
            return false;
        }
        // For a position key with value [10, 20], curves[0] gets 10 and curves[1] gets 20, both at
        // the same time. An alpha key fills just curves[0].
        for (int v = 0; v < n; ++v)
            out.curves[static_cast<size_t>(v)].AddKey({time, value[v], in[v], outT[v]});
    }
    // Must wait until every key is in, since a linear slope depends on the neighbouring keys.
    for (auto& c : out.curves) c.FillLinearTangents();
    return true;
}

}  // namespace plat
