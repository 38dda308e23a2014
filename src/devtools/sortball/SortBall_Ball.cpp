/*
 * Shows a ball's picture by looking up its type in a list read from the template's JSON; a type
 * outside the list leaves the sprite name empty.
 */
#include "devtools/sortball/SortBall_Ball.h"

#include <nlohmann/json.hpp>

#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"

void SortBall_Ball::Awake() {
    spriteRenderer = plat::MakeHandle(gameObject()->GetComponent<plat::SpriteRenderer>());
}

void SortBall_Ball::Deserialize(const nlohmann::json& j) {
    if (auto it = j.find("ballSprites"); it != j.end() && it->is_array()) {
        ballSprites.clear();
        for (const auto& s : *it)
            if (s.is_string()) ballSprites.push_back(s.get<std::string>());
    }
}

void SortBall_Ball::Initializ(int t) {
    type = t;
    // Initializ can run before Awake has bound the renderer, so it binds it here.
    if (!spriteRenderer) Awake();
    plat::SpriteRenderer* sr = spriteRenderer.Get();
    if (!sr) return;
    const bool known = t >= 1 && t <= static_cast<int>(ballSprites.size());
    sr->sprite = known ? ballSprites[static_cast<size_t>(t - 1)] : std::string();
}
