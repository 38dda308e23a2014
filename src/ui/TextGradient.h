#pragma once
// Colour gradient presets on interface labels: every text below an object takes a vertical
// gradient (top colour above, bottom colour below) over a white face.
#include "platform/engine/Math.h"

namespace plat {
class GameObject;
}

namespace TextGradient {
void Apply(plat::GameObject* root, plat::Color top, plat::Color bottom);
}  // namespace TextGradient
