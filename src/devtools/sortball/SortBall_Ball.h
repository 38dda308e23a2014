#pragma once
// A ball of the sort-the-balls prototype: its type picks its picture (type t shows entry t - 1).
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class SpriteRenderer;
}

class SortBall_Ball final : public plat::ComponentT<SortBall_Ball> {
public:
    plat::Handle<plat::SpriteRenderer> spriteRenderer;
    std::vector<std::string> ballSprites;
    int type = 0;

    // Binds the object's sprite; the pictures come from the template's "ballSprites".
    void Awake() override;
    void Deserialize(const nlohmann::json& props) override;
    void Initializ(int t);
};
