/*
 * Builds trees of game objects from JSON nodes, creating components through factories registered
 * by type name. Template::Instantiate checks the root and hands it to Build, which calls itself
 * for children and leaves its result inactive. The final SetActive then enables the finished tree.
 * Unknown component types and failed property reads are logged, and building goes on.
 */
#include "platform/engine/Template.h"

#include <map>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace plat {
namespace {
std::map<std::string, ComponentRegistry::Factory>& Factories() {
    static auto* f = new std::map<std::string, ComponentRegistry::Factory>();
    return *f;
}

Vector3 ReadVec(const nlohmann::json& j, Vector3 def) {
    // Fewer than two entries give the whole default. Otherwise gaps are filled one by one: a scale
    // of [2,3] becomes (2,3,1).
    if (!j.is_array() || j.size() < 2) return def;
    auto f = [&](size_t i, float d) { return i < j.size() && j[i].is_number() ? j[i].get<float>() : d; };
    return {f(0, def.x), f(1, def.y), f(2, def.z)};
}

GameObject* Build(const nlohmann::json& node, Transform* parent, const std::string& source) {
    std::string name = node.value("name", std::string("GameObject"));
    GameObject* go = GameObject::Create(name, parent);
    go->SetActive(false);  // built inactive, switched on once complete
    go->SetLayer(node.value("layer", 0));
    go->SetTag(node.value("tag", std::string()));
    Transform* t = go->transform();
    if (node.contains("position")) t->SetLocalPosition(ReadVec(node["position"], {}));
    if (node.contains("rotation")) t->SetLocalEulerAngles(ReadVec(node["rotation"], {}));
    if (node.contains("scale")) t->SetLocalScale(ReadVec(node["scale"], Vector3::one()));
    if (auto it = node.find("components"); it != node.end() && it->is_array()) {
        for (const auto& c : *it) {
            std::string type = c.is_object() ? c.value("type", std::string()) : std::string();
            auto comp = ComponentRegistry::Create(type);
            if (!comp) {
                Debug::LogError("Template " + source + ": unknown component type '" + type + "' on " + name);
                continue;
            }
            try {
                // Runs before AttachComponent, so Awake sees the loaded properties. After an
                // exception the component is still attached, with whatever it had read by then.
                comp->Deserialize(c);
            } catch (const std::exception& e) {
                Debug::LogError("Template " + source + ": bad properties of " + type + " on " + name + ": " + e.what());
            }
            // The component has no object yet, so this records the flag without calling OnEnable.
            comp->SetEnabled(c.value("enabled", true));
            go->AttachComponent(std::move(comp));
        }
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& ch : *it)
            if (ch.is_object()) {
                GameObject* child = Build(ch, t, source);
                // The parent is still inactive, so this sets the child's own flag and OnEnable
                // waits for the root.
                child->SetActive(ch.value("active", true));
            }
    return go;
}
}  // namespace

void ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    // Registering a name again replaces its factory.
    Factories()[typeName] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(const std::string& typeName) { return Factories().count(typeName) > 0; }

GameObject* Template::Instantiate(const nlohmann::json& node, Transform* parent, bool worldPositionStays,
                                  const std::string& source) {
    if (!node.is_object()) {
        Debug::LogError("Template " + source + ": root is not an object");
        return nullptr;
    }
    GameObject* go = Build(node, parent, source);
    if (worldPositionStays && parent) {
        // Template values are world values: convert to local under parent.
        Transform* t = go->transform();
        // Detaching without conversion makes the template's numbers world values, and attaching
        // again recomputes the local ones. With an unrotated, unscaled parent at x = 10, a
        // template x of 3 ends as local -7.
        t->SetParent(nullptr, false);
        t->SetParent(parent, true);
    }
    // Comes after reparenting, so OnEnable sees the final position and the complete tree.
    go->SetActive(node.value("active", true));
    return go;
}

}  // namespace plat
