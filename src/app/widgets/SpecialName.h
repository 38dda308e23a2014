#pragma once
// The player's ranking name in the special-name style; refreshed each time it is shown.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Text;
}

class SpecialName final : public plat::Component {
public:
    plat::Handle<plat::Text> nameTMP;

    static SpecialName* Create(plat::Transform* parent, const std::string& name);
    void UpdateUI();
    void OnEnable() override { UpdateUI(); }
};
