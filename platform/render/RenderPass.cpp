#include "platform/render/RenderPass.h"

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
    const size_t views = m_Cameras.empty() ? 1 : m_Cameras.size();
    for (size_t v = 0; v < views; ++v) {
        const Camera* cam = m_Cameras.empty() ? nullptr : m_Cameras[v];
        ctx.BeginCamera(cam);
        for (size_t i = 0; i < firstScreen; ++i) {
            Drawable* d = entries[i].drawable;
            if (cam && !cam->Culls(d->gameObject()->layer())) continue;
            ctx.WillDraw(*d);
            d->Draw(ctx);
        }
    }

    ctx.SetScreenSpace(true);
    bool clipped = false;
    Rect clip;
    for (size_t i = firstScreen; i < entries.size(); ++i) {
        const DrawList::Entry& e = entries[i];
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
    ctx.SetClip(nullptr);
}

}  // namespace plat
