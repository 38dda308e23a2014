#pragma once
// One frame's drawing, shared by every backend: each enabled camera, in depth order, clears the
// view when it clears to a colour and draws the world drawables on the layers of its culling mask (with no
// camera, one default view draws them all); then the canvases draw on top, each drawable inside the clip of
// its masks. An overlay camera (Camera::overScreenOrder) draws its layers among the canvases instead.
#include <vector>

#include "platform/engine/Drawing.h"

namespace plat {

class Camera;
class DrawList;

// What a backend's context needs beyond the primitives.
class RenderContext : public DrawContext {
public:
    // The view of world drawables: a camera, or the default view when nullptr.
    virtual void BeginCamera(const Camera* camera) = 0;
    virtual void SetScreenSpace(bool on) = 0;
    // Canvas rectangle drawing is limited to, or none.
    virtual void SetClip(const Rect* canvasRect) = 0;
    // Paints the whole view with `color` (a camera that clears before it draws).
    virtual void ClearView(Color /*color*/) {}
    // Called before each drawable is drawn (backends that record the frame use it).
    virtual void WillDraw(const Drawable&) {}
};

class RenderPass {
public:
    void Draw(const DrawList& list, RenderContext& ctx);

private:
    std::vector<Camera*> m_Cameras;
    std::vector<const Camera*> m_Overlays;
};

}  // namespace plat
