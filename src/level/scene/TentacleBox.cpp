/*
 * Reads a box's size and bone paths from JSON and makes the component known to the registry by
 * name.
 */
#include "level/scene/TentacleBox.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

void RegisterTentacleBox() {
    if (!plat::ComponentRegistry::Has("TentacleBox"))
        plat::ComponentRegistry::Register<TentacleBox>("TentacleBox");
}

void TentacleBox::Deserialize(const nlohmann::json& props) {
    // Both are cleared first, so a missing or malformed property leaves a zero size or no bones
    // instead of earlier values.
    size = {};
    bones.clear();
    if (auto it = props.find("size"); it != props.end() && it->is_array() && it->size() >= 2 &&
                                      (*it)[0].is_number() && (*it)[1].is_number())
        size = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    if (auto it = props.find("bones"); it != props.end() && it->is_array())
        for (const auto& b : *it)
            if (b.is_string()) bones.push_back(b.get<std::string>());
}
