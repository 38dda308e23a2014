#pragma once
// Object templates ("prefabs") as JSON node trees:
//   {"name": "Ball", "active": true, "layer": 12, "tag": "",
//    "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z],
//    "components": [{"type": "SpriteRenderer", ...properties}],
//    "children": [ ...nodes ]}
// Every key is optional. Unknown component types are logged and skipped.
#include <string>

#include <nlohmann/json.hpp>

namespace plat {

class GameObject;
class Transform;

class Template {
public:
    // Builds the tree under parent; components wake and enable once the whole tree exists.
    static GameObject* Instantiate(const nlohmann::json& node, Transform* parent = nullptr,
                                   bool worldPositionStays = false, const std::string& source = "");
};

}  // namespace plat
