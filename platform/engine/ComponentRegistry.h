#pragma once
// Component types by name, so object templates (JSON) can name the components they carry.
// Each platform facility registers its types in its RegisterComponents() function.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace plat {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static void Register(const std::string& typeName, Factory factory);
    template <typename T>
    static void Register(const std::string& typeName) {
        Register(typeName, [] { return std::make_unique<T>(); });
    }
    // nullptr when the name is unknown.
    static std::unique_ptr<Component> Create(const std::string& typeName);
    static bool Has(const std::string& typeName);
};

}  // namespace plat
