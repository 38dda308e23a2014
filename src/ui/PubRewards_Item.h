#pragma once
// A reward slot that shows a reward as a counted icon (Res_0) or, for a timed reward, as an
// icon with its duration (Res_1).
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
}
class Res_0;
class Res_1;

class PubRewards_Item final : public plat::ComponentT<PubRewards_Item> {
public:
    // type: the timed flag (1 = seconds of unlimited use).
    void InitData(int id, int type, int count);
    // The icon of the slot in use, or none.
    plat::GameObject* GetResIcon();
    void InitRewardTip() {}

    plat::Handle<Res_0> res_0;
    plat::Handle<Res_1> res_1;
};
