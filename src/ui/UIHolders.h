#pragma once
// Plain holders that templates fill with references; no code of theirs runs.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Text;
}

class TitleText final : public plat::ComponentT<TitleText> {
public:
    plat::Handle<plat::Text> txMP;
};

class SpriteContainer final : public plat::ComponentT<SpriteContainer> {
public:
    std::vector<std::string> sprites;
};
