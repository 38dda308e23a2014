#pragma once
// One visible hole of a wormhole: its picture and its particle effect, tinted by the pair's
// colour index. WormholeEnter and WormholeExit are the two parts of the template.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class Effect;
namespace plat {
class SpriteRenderer;
}

class WormholeHole : public plat::Component {
public:
    void Awake() override;
    void SetPosAndRotate(plat::Vector3 pos, float rotate);
    // Picture "wormhole_<index>" and the effect's colours; indices past 2 keep the template's colours.
    void Draw(int index);

    plat::Handle<plat::SpriteRenderer> spriteRenderer;
    plat::Handle<Effect> effect;

private:
    void Bind();
};

class WormholeEnter final : public plat::ComponentT<WormholeEnter, WormholeHole> {};
class WormholeExit final : public plat::ComponentT<WormholeExit, WormholeHole> {};
