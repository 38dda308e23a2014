#pragma once
// A counted reward slot: the reward's icon and its amount (plain for coins and shooter chips,
// "x" and the amount for others, none for chests and discount rolls).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class Res_0 final : public plat::ComponentT<Res_0> {
public:
    struct Amount {
        bool shown = true;
        std::string text;
        bool placed = false;  // moved to `at`; hidden amounts stay where they are
        plat::Vector2 at{0, 0};
    };
    static Amount AmountFor(int assetType, int count);
    void InitData(int assetType, int resCount);
};
