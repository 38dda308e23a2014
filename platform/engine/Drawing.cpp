#include "platform/engine/Drawing.h"

#include <algorithm>

namespace plat {
namespace {
// Never destroyed: objects torn down during static destruction still unregister safely.
std::vector<Drawable*>& Registry() {
    static auto* r = new std::vector<Drawable*>();
    return *r;
}
void Remove(Drawable* d) {
    auto& r = Registry();
    auto it = std::find(r.begin(), r.end(), d);
    if (it != r.end()) {
        *it = r.back();
        r.pop_back();
    }
}
}  // namespace

Drawable::~Drawable() { Remove(this); }
// Subclasses that override these must call the base.
void Drawable::OnEnable() { Registry().push_back(this); }
void Drawable::OnDisable() { Remove(this); }
const std::vector<Drawable*>& Drawable::All() { return Registry(); }

}  // namespace plat
