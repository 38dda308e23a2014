#pragma once
// The children of a holder named prefix + 0, 1, 2, ... up to the first missing number, looked up
// among its children (so a missing number is no failed path lookup).
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace racechildren {

inline std::vector<plat::Transform*> Numbered(plat::Transform* holder, const std::string& prefix) {
    std::vector<plat::Transform*> out;
    if (!holder) return out;
    for (;;) {
        const std::string name = prefix + std::to_string(out.size());
        plat::Transform* found = nullptr;
        for (plat::Transform* c : holder->children())
            if (c->gameObject()->name() == name) {
                found = c;
                break;
            }
        if (!found) return out;
        out.push_back(found);
    }
}

}  // namespace racechildren
