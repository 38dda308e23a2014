/*
 * Places one hole, sets its sprite by wormhole index and gives its child effect the matching turn
 * and colours. Draw takes the angle from the transform, so SetPosAndRotate has to run before it.
 * The sprite renderer and the effect are looked up when needed, and either may be absent.
 */
#include "level/scene/WormholeHole.h"

#include <string>

#include "app/Global.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/Effect.h"

namespace {
struct HoleColors {
    plat::Color first, second;
};
// Scales channels from 0 to 255 down to 0 to 1: 181 becomes about 0.71.
constexpr float k = 1.0f / 255.0f;
const HoleColors kColors[] = {
    {{35 * k, 196 * k, 255 * k, 181 * k}, {70 * k, 201 * k, 243 * k, 1}},
    {{36 * k, 255 * k, 35 * k, 181 * k}, {130 * k, 243 * k, 70 * k, 1}},
    {{131 * k, 35 * k, 255 * k, 181 * k}, {243 * k, 70 * k, 242 * k, 1}},
};
}  // namespace

void WormholeHole::Awake() {
    Bind();
}

// The template's children may arrive after this component wakes: bound again until found.
void WormholeHole::Bind() {
    if (!spriteRenderer.Get()) spriteRenderer = plat::MakeHandle(GetComponent<plat::SpriteRenderer>());
    if (effect.Get()) return;
    if (plat::Transform* t = transform())
        if (plat::Transform* e = t->Find("effect"))
            effect = plat::MakeHandle(e->gameObject()->GetComponent<Effect>());
}

void WormholeHole::SetPosAndRotate(plat::Vector3 pos, float rotate) {
    if (plat::Transform* t = transform()) {
        t->SetLocalPosition(pos);
        t->SetLocalEulerAngles(plat::Vector3{0, 0, rotate});
    }
}

void WormholeHole::Draw(int index) {
    Bind();
    Effect* fx = effect.Get();
    // The effect is off while its values change and is switched on last, with the new ones in
    // place.
    if (fx && fx->gameObject()) fx->gameObject()->SetActive(false);
    if (plat::SpriteRenderer* sr = spriteRenderer.Get()) {
        std::string path = Global::WormholeSpritePath;
        path.replace(path.find("{0}"), 3, std::to_string(index));
        sr->sprite = path;
    }
    if (!fx) return;
    const float z = transform() ? transform()->localEulerAngles().z : 0;
    // Degrees to radians with the sign turned: 90 gives about -1.571.
    fx->SetStartRotation(0, -z * 0.017453292f);
    // Colour pairs exist for indexes 0 to 2; with any other index the effect keeps its present
    // colours.
    if (index >= 0 && index < static_cast<int>(std::size(kColors))) {
        fx->SetStartColor(0, kColors[index].first);
        fx->SetStartColor(1, kColors[index].second);
    }
    if (fx->gameObject()) fx->gameObject()->SetActive(true);
}
