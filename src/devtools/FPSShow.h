#pragma once
// The frame-rate label of the debug object: it asks the engine for 60 frames a second and starts
// with an empty label; it measures nothing.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Text;
}

class FPSShow final : public plat::ComponentT<FPSShow> {
public:
    plat::Handle<plat::Text> m_Text;
    void Awake() override;
};
