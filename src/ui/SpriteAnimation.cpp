/*
 * Picks a sprite from a list by distance travelled. SetProgress stores the distance, FrameFor
 * turns it into an index and UpdateSprite hands that sprite to the renderer, so the animation
 * moves only when a caller sets new progress.
 */
#include "ui/SpriteAnimation.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"

void SpriteAnimation::Awake() {
    spriteRenderer = plat::MakeHandle(GetComponent<plat::SpriteRenderer>());
}

plat::SpriteRenderer* SpriteAnimation::Renderer() {
    // The renderer may be attached after this component.
    if (!spriteRenderer) spriteRenderer = plat::MakeHandle(GetComponent<plat::SpriteRenderer>());
    return spriteRenderer.Get();
}

void SpriteAnimation::Deserialize(const nlohmann::json& j) {
    // An array replaces the whole list, skipping entries that are not strings; without one the
    // current list stays.
    if (auto it = j.find("sprites"); it != j.end() && it->is_array()) {
        spriteArray.clear();
        for (const auto& s : *it)
            if (s.is_string()) spriteArray.push_back(s.get<std::string>());
    }
}

void SpriteAnimation::SetSprites(std::vector<std::string> sprites) {
    spriteArray = std::move(sprites);
    if (!spriteArray.empty())
        if (plat::SpriteRenderer* r = Renderer()) r->sprite = spriteArray[0];
}

// The cycle length is the whole part of 1 / speed times 82. At speed 1 with 36 frames, a distance
// of 100 is 18 into the cycle, and 18 / 82 * 36 = 7.9 shows frame 7.
int SpriteAnimation::FrameFor(float value, float speed, int frameCount) {
    if (value < 0 || frameCount <= 0 || speed <= 0) return -1;
    int period = static_cast<int>(1 / speed) * 82;
    // A speed above 1 leaves no period; the frame stays where it is.
    if (period <= 0) return -1;
    int into = static_cast<int>(value) % period;
    return static_cast<int>(std::floor(static_cast<float>(into) / static_cast<float>(period) * frameCount));
}

void SpriteAnimation::SetProgress(float value) {
    progress = value;
    if (!Renderer() || spriteArray.empty()) return;
    int frame = FrameFor(value, baseSpeed, static_cast<int>(spriteArray.size()));
    if (frame < 0) return;
    spriteIndex = frame;
    UpdateSprite();
}

void SpriteAnimation::UpdateSprite() {
    // The index may date from a longer list, so it is checked before use.
    if (spriteIndex < 0 || spriteIndex >= static_cast<int>(spriteArray.size())) return;
    if (plat::SpriteRenderer* r = Renderer()) r->sprite = spriteArray[static_cast<size_t>(spriteIndex)];
}

// Rewinds the numbers only; the renderer keeps its last sprite until it is given another.
void SpriteAnimation::Release() {
    progress = 0;
    spriteIndex = 0;
}
