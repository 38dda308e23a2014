#pragma once
// The drill's arrow preview: a ghost image that races back along the drill's track from a start
// distance to an end distance at 1000 units per second, dropping fading afterimages at a fixed
// spacing, then hides, waits and runs again until disabled. Drawn only: it runs on real frame
// time and reads the track, never the level's logic.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class GameObject;
class SpriteRenderer;
}  // namespace plat
class Path;

class Ghost final : public plat::ComponentT<Ghost> {
public:
    static constexpr float kSpeed = 1000;  // units per second of real time
    static constexpr int kMaskedOrder = 9, kOpenOrder = 30;

    // Template properties.
    float life = 0.3f;             // fade time of an afterimage, and the pause between runs
    float createDistance = 60.0f;  // spacing of the afterimages
    plat::Handle<plat::SpriteRenderer> spriteRenderer;

    std::vector<plat::Handle<plat::GameObject>> ghostPool;
    std::vector<plat::Handle<plat::GameObject>> ghosts;
    float distance = 0;
    float preProgress = 0;
    float progress = 0;
    Path* path = nullptr;
    float startProgress = 0;
    float endProgress = 0;
    plat::Vector3 startAngle{};
    float time = 0;

    void Awake() override;
    void OnDisable() override;
    void Update(float deltaTime) override;
    void Deserialize(const nlohmann::json& props) override;

    void initialize(Path* path, float startProgress, float endProgress, plat::Vector3 startAngle);
    void Move(float frameDistance);
    plat::GameObject* GetGhost();
    void RecoveryGhost(plat::GameObject* ghost);
    void SetMask(float progress, plat::SpriteRenderer* sprite);
    // One drawn frame of `seconds` real time (the engine's tick calls it).
    void Step(float seconds);
    float Total() const { return startProgress - endProgress; }

private:
    // Puts `t` at run distance x (counted back from startProgress), heading over `lookBack`.
    void Place(plat::Transform* t, float x, float lookBack) const;
    void Restart();
};

// Registers Ghost by class name for the templates.
void RegisterGhostComponent();
