#pragma once
// The level's touch surface: a full-screen component under the UI root that turns the player's
// touches into aiming (drag), firing (release, after the shot cool-down), swapping the shooter's
// two balls (tap on the shooter) and moving the shooter to another stand (tap on a stand).
// For one tap the press comes first, then the release, then the click.
#include <memory>

#include "core/MSingleton.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/ui/PointerEvents.h"

namespace plat {
class Collider2D;
class Transform;
}  // namespace plat

enum class ClickColliderType : int { None = 0, Tower = 1, TowerBase = 2 };

class TouchView final : public MSingleton<TouchView>,
                        public plat::IPointerDownHandler,
                        public plat::IPointerUpHandler,
                        public plat::IPointerClickHandler,
                        public plat::IDragHandler {
public:
    TouchView() = default;
    TouchView(const TouchView& o) : MSingleton<TouchView>(o) {}
    std::unique_ptr<plat::Component> Clone() const override { return std::make_unique<TouchView>(*this); }

    // Builds the full-screen touch surface under `parent` (the UI root's canvas).
    static TouchView* Create(plat::Transform* parent);
    // The touch surface, made on first use: under the UI root when the interface exists (below
    // every view), else with a canvas of its own.
    static TouchView* EnsureCreated();

    void Awake() override;
    void Update(float deltaTime) override;

    void Enable();
    void DisEnable();
    bool isEnable() const;

    void OnPointerDown(plat::PointerEventData& e) override { DoDown(e.position); }
    void OnDrag(plat::PointerEventData& e) override;
    void OnPointerUp(plat::PointerEventData& e) override { DoUp(e.position); }
    void OnPointerClick(plat::PointerEventData& e) override;

    void DoDown(plat::Vector2 screenPosition);
    void DoUp(plat::Vector2 screenPosition);
    void OnClick();
    // The next shot waits a full cool-down.
    void ClearSpaceCount() { m_SpaceCount = 0; }
    // Taps for the player (tutorials): press, release and click at that point.
    void SimulateClick(plat::Vector2 screenPosition);

    // Seconds between two shots (the setting holds milliseconds).
    float m_ShootSpace = 0.25f;
    float m_SpaceCount = 0;
    ClickColliderType clickType = ClickColliderType::None;
    bool isDown = false;
    plat::Collider2D* colliders[2] = {nullptr, nullptr};
    plat::Handle<plat::Collider2D> curCollider;

private:
    static plat::Vector2 ScreenToWorld(plat::Vector2 screen);
};
