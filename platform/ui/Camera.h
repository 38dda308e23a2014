#pragma once
// An orthographic 2D camera. It shows 2 x orthographicSize world units vertically inside the
// letterboxed design area, so the view keeps the fixed design resolution when the window is
// resized. Screen points are pixels with the origin at the bottom-left. Several cameras draw in
// depth order, each the world objects on the layers of its culling mask; canvases draw on top.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace plat {

class Camera;
class DrawContext;

// Drawing that follows a camera's own picture, before the canvases: the stand-in for a camera
// post-process. It draws in the camera's world view.
class CameraPostProcess {
public:
    virtual ~CameraPostProcess() = default;
    virtual void OnPostRender(DrawContext& ctx, const Camera& camera) = 0;
};

class Camera final : public ComponentT<Camera> {
public:
    float orthographicSize = 9.6f;
    // Higher depth draws later; the main camera is the enabled one tagged "MainCamera",
    // else the first enabled one.
    float depth = 0;
    Color backgroundColor{0.08f, 0.09f, 0.13f, 1};
    // Bit n set: the camera draws world objects on layer n (-1: every layer).
    int cullingMask = -1;
    // What the camera does to the frame before drawing: paint it with backgroundColor (covering
    // the world objects of the cameras before it), or leave it as it is. Overlays never clear.
    enum class ClearFlags { SolidColor, Nothing };
    ClearFlags clearFlags = ClearFlags::SolidColor;
    // A camera tagged so draws the interface's world objects: it is never the main camera.
    static constexpr const char* kUiCameraTag = "UICamera";
    // Set (not kNoOverScreen): an overlay camera. It draws the world objects of its layers as the
    // main camera sees them, above the canvases sorted below this order (a tutorial lifts level
    // objects above its dark layer so).
    static constexpr int kNoOverScreen = -2147483647 - 1;
    int overScreenOrder = kNoOverScreen;
    bool Culls(int layer) const {
        return cullingMask == -1 ||
               (layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask) >> layer) & 1u));
    }

    // The main camera, or nullptr when none but the interface's camera is enabled.
    static Camera* main();
    // Every enabled camera by depth (equal depths in the order they were enabled).
    static void AllByDepth(std::vector<Camera*>& out);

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

    // The component drawing after this camera, or nullptr. A copied camera starts without one.
    CameraPostProcess* postProcess() const { return m_PostProcess.p; }
    void SetPostProcess(CameraPostProcess* p) { m_PostProcess.p = p; }

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(const nlohmann::json& props) override;

private:
    struct Slot {
        CameraPostProcess* p = nullptr;
        Slot() = default;
        Slot(const Slot&) {}
        Slot& operator=(const Slot&) { return *this; }
    };
    Slot m_PostProcess;
};

}  // namespace plat
