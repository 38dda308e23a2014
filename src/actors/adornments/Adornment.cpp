/*
 * Shows an adornment as one sprite: its style number picks both the picture file and the object
 * layer, which Draw gives to the whole view.
 */
#include "actors/adornments/Adornment.h"

#include <functional>

#include "core/GameLayer.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

int Adornment::ObjectLayer(int s) {
    switch (s) {
        case 1:
        case 3:
        case 101:
        case 103:
        case 201:
        case 203:
        case 301:
        case 303:
            return static_cast<int>(GameLayer::Body);
        default:
            return static_cast<int>(GameLayer::Game);
    }
}

void Adornment::Draw() {
    plat::GameObject* view = View();
    const int objectLayer = ObjectLayer(style);
    // Held in a named std::function so that the lambda can call itself for each child, down to the
    // deepest.
    std::function<void(plat::GameObject*)> setLayer = [&](plat::GameObject* go) {
        go->SetLayer(objectLayer);
        for (plat::Transform* ch : go->transform()->children()) setLayer(ch->gameObject());
    };
    setLayer(view);
    if (plat::GameObject* model = Child("model"))
        if (auto* sprite = model->GetComponent<plat::SpriteRenderer>()) {
            // `layer` is the sprite's drawing order and is separate from the object layer set
            // above.
            sprite->sortingOrder = layer;
            sprite->sprite = SpritePath(std::to_string(style));
        }
}
