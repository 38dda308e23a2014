#pragma once
// An orthographic 2D camera. It shows 2 x orthographicSize world units vertically inside the
// letterboxed design area, so the view keeps the fixed design resolution when the window is
// resized. Screen points are pixels with the origin at the bottom-left.
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace plat {

class Camera final : public ComponentT<Camera> {
public:
    float orthographicSize = 9.6f;
    // Higher depth draws later; the main camera is the enabled one tagged "MainCamera",
    // else the first enabled one.
    float depth = 0;
    Color backgroundColor{0.08f, 0.09f, 0.13f, 1};

    // The main camera, or nullptr when none is enabled.
    static Camera* main();

    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z of the result is the camera's z plus screen.z (depth in front of the camera).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const {
        return ScreenToViewportPoint(WorldToScreenPoint(world));
    }
    Vector3 ViewportToWorldPoint(Vector3 viewport) const {
        return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
    }
    // Screen pixels per world unit.
    float pixelsPerUnit() const;
    // World rectangle seen by the camera.
    Rect worldRect() const;

    // The same conversions for a camera-less view centred on the origin.
    static Vector3 WorldToScreen(Vector3 world, Vector2 center, float orthoSize);
    static Vector3 ScreenToWorld(Vector3 screen, Vector2 center, float orthoSize);

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(const nlohmann::json& props) override;
};

}  // namespace plat
