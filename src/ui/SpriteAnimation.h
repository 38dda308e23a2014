#pragma once
// Frame-by-frame sprite animation driven by a distance: one cycle of frames per ball spacing
// (82 track units) travelled. Rolling balls set the progress to their distance along the track.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class SpriteRenderer;
}

class SpriteAnimation final : public plat::ComponentT<SpriteAnimation> {
public:
    enum class PlayState : int { Playing = 0, Stop = 1 };

    SpriteAnimation() { spriteArray.reserve(36); }
    SpriteAnimation(const SpriteAnimation& o)
        : ComponentT(o), spriteArray(o.spriteArray), baseSpeed(o.baseSpeed) {}

    void Awake() override;
    void SetSprites(std::vector<std::string> sprites);
    float Progress() const { return progress; }
    void SetProgress(float value);
    void UpdateSprite();
    void Release();
    void Play() { state = PlayState::Playing; }
    void Stop() { state = PlayState::Stop; }
    void RenderUpdate(float) {}
    int SpriteIndex() const { return spriteIndex; }
    float BaseSpeed() const { return baseSpeed; }
    void SetBaseSpeed(float v) { baseSpeed = v; }
    PlayState State() const { return state; }
    // The frame shown at a progress, for a list of frameCount sprites; -1 when none applies.
    static int FrameFor(float progress, float baseSpeed, int frameCount);
    void Deserialize(const nlohmann::json& props) override;

private:
    plat::SpriteRenderer* Renderer();

    std::vector<std::string> spriteArray;
    plat::Handle<plat::SpriteRenderer> spriteRenderer;
    float progress = 0;
    float baseSpeed = 1;
    PlayState state = PlayState::Stop;
    int spriteIndex = 0;
};
