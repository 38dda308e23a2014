/*
 * Draws a sorted list through a context in two stages, world entries once per camera and then
 * screen entries in order. Overlay cameras are left out of the first stage and slotted in among
 * the screen entries by drawOverlay. The list must already be collected, since the split relies on
 * world entries coming first.
 */
#include "platform/render/RenderPass.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Camera.h"

namespace plat {

void RenderPass::Draw(const DrawList& list, RenderContext& ctx) {
    const auto& entries = list.entries();
    Camera::AllByDepth(m_Cameras);
    size_t firstScreen = 0;
    while (firstScreen < entries.size() && !entries[firstScreen].screen) ++firstScreen;

    ctx.SetScreenSpace(false);
    ctx.SetClip(nullptr);
    m_Overlays.clear();
    for (const Camera* c : m_Cameras)
        if (c->overScreenOrder != Camera::kNoOverScreen) m_Overlays.push_back(c);
    // A stable sort keeps the depth order for overlays that share a screen order.
    std::stable_sort(m_Overlays.begin(), m_Overlays.end(), [](const Camera* a, const Camera* b) {
        return a->overScreenOrder < b->overScreenOrder;
    });
    const Camera* mainCam = Camera::main();
    // An overlay camera's world objects, as the main camera sees them, at the canvas order where
    // it sits.
    auto drawOverlay = [&](const Camera* overlay) {
        ctx.SetClip(nullptr);
        ctx.SetScreenSpace(false);
        // The overlay camera only chooses the layers; the view comes from the main camera, or is
        // the default one when there is no main camera or it is itself an overlay.
        ctx.BeginCamera(mainCam && mainCam->overScreenOrder == Camera::kNoOverScreen ? mainCam : nullptr);
        for (size_t i = 0; i < firstScreen; ++i) {
            Drawable* d = entries[i].drawable;
            if (!overlay->Culls(d->gameObject()->layer())) continue;
            ctx.WillDraw(*d);
            d->Draw(ctx);
        }
        // Returns to screen space for the canvases but leaves the clip off, so the caller's record
        // of the clip must be reset.
        ctx.SetScreenSpace(true);
    };
    // Without cameras the loop still runs once with a null camera, which draws all the world
    // entries without clearing.
    const size_t views = m_Cameras.empty() ? 1 : m_Cameras.size();
    for (size_t v = 0; v < views; ++v) {
        const Camera* cam = m_Cameras.empty() ? nullptr : m_Cameras[v];
        if (cam && cam->overScreenOrder != Camera::kNoOverScreen) continue;
        ctx.BeginCamera(cam);
        if (cam && cam->clearFlags == Camera::ClearFlags::SolidColor) ctx.ClearView(cam->backgroundColor);
        for (size_t i = 0; i < firstScreen; ++i) {
            Drawable* d = entries[i].drawable;
            if (cam && !cam->Culls(d->gameObject()->layer())) continue;
            ctx.WillDraw(*d);
            d->Draw(ctx);
        }
        // Post-processing runs after this camera's world drawables and before any canvas entry.
        if (cam)
            if (CameraPostProcess* post = cam->postProcess()) post->OnPostRender(ctx, *cam);
    }

    ctx.SetScreenSpace(true);
    bool clipped = false;
    Rect clip;
    size_t nextOverlay = 0;
    for (size_t i = firstScreen; i < entries.size(); ++i) {
        const DrawList::Entry& e = entries[i];
        // An overlay at order 5 among entries of order 0, 5 and 10 is drawn after the 0 and before
        // the 5.
        while (nextOverlay < m_Overlays.size() && e.order >= m_Overlays[nextOverlay]->overScreenOrder) {
            drawOverlay(m_Overlays[nextOverlay++]);
            // Matches the clip that drawOverlay removed; otherwise a next entry with the same
            // rectangle as before would look unchanged and draw unclipped.
            clipped = false;
        }
        // The clip is sent only when it differs from the one in force, so neighbours under the
        // same mask share one call.
        if (e.clipped != clipped ||
            (e.clipped && (e.clip.x != clip.x || e.clip.y != clip.y || e.clip.width != clip.width ||
                           e.clip.height != clip.height))) {
            clipped = e.clipped;
            clip = e.clip;
            ctx.SetClip(clipped ? &clip : nullptr);
        }
        // Fully clipped away: nothing to draw.
        if (e.clipped && (e.clip.width <= 0 || e.clip.height <= 0)) continue;
        ctx.WillDraw(*e.drawable);
        e.drawable->Draw(ctx);
    }
    // Overlays above the last entry's order, or all of them when there are no screen entries, are
    // still waiting and draw last.
    ctx.SetClip(nullptr);
    while (nextOverlay < m_Overlays.size()) drawOverlay(m_Overlays[nextOverlay++]);
    ctx.SetClip(nullptr);
}

}  // namespace plat
