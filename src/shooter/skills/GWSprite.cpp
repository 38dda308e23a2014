/*
 * Reads the two per-frame lists from the template's JSON and answers lookups with the index
 * clamped, so a rocket whose frame number runs past a list keeps its last entry.
 */
#include "shooter/skills/GWSprite.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

void RegisterGWSprite() {
    // Each rocket kind calls this from its OnInit, so later calls must find the name taken and do
    // nothing.
    if (!plat::ComponentRegistry::Has("GWSprite")) plat::ComponentRegistry::Register<GWSprite>("GWSprite");
}

const std::string& GWSprite::GetGWSprite(int index) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    if (GWSpriteList.empty()) return kNone;
    // With 30 entries, index 34 gives entry 29 and index -2 gives entry 0.
    return GWSpriteList[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(GWSpriteList.size()) - 1))];
}

plat::Vector3 GWSprite::GetVector3(int index) const {
    if (EffVector3.empty()) return {};
    return EffVector3[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(EffVector3.size()) - 1))];
}

void GWSprite::Deserialize(const nlohmann::json& props) {
    GWSpriteList.clear();
    EffVector3.clear();
    if (auto it = props.find("GWSpriteList"); it != props.end() && it->is_array())
        for (const auto& s : *it)
            if (s.is_string()) GWSpriteList.push_back(s.get<std::string>());
    if (auto it = props.find("EffVector3"); it != props.end() && it->is_array())
        for (const auto& v : *it) {
            // A malformed entry is stored as zero rather than dropped, so the offsets after it
            // keep their frame index.
            plat::Vector3 p{};
            if (v.is_array() && v.size() >= 2) {
                p.x = v[0].get<float>();
                p.y = v[1].get<float>();
                if (v.size() >= 3) p.z = v[2].get<float>();
            }
            EffVector3.push_back(p);
        }
}
