/*
 * Runs the shared render pass against a context that discards the primitives and records what
 * would have been drawn. RenderFrame collects the list, empties last frame's records and lends
 * both vectors to a Context that lives for that one call. The pass then fills them through
 * WillDraw and ClearView.
 */
#include "platform/render/HeadlessBackend.h"

#include "platform/engine/Drawing.h"
#include "platform/store/Sprites.h"

namespace plat {

class HeadlessBackend::Context final : public RenderContext {
public:
    Context(std::vector<DrawRecord>& out, std::vector<const Camera*>& clears)
        : m_Out(out), m_Clears(clears) {}
    void FillRect(Vector2, Vector2, float, Color) override {}
    void FillCircle(Vector2, float, Color) override {}
    void Polyline(const Vector2*, size_t, float, Color, bool) override {}
    void Text(std::string_view, Vector2, float, Color, TextAlign) override {}
    // Pictures are not drawn, but their addresses resolve as in a window, so a missing picture
    // is reported the same way.
    void Sprite(std::string_view path, Vector2, Vector2, float, Color, bool, bool) override {
        Sprites::Resolve(path);
    }
    void SlicedSprite(std::string_view path, Vector2, Vector2, float, Color) override {
        Sprites::Resolve(path);
    }
    void TexturedLine(std::string_view material, const Vector2*, size_t, float, Color, bool) override {
        Sprites::Resolve(material);
    }
    // Must come before ClearView and WillDraw, which both record the camera stored here.
    void BeginCamera(const Camera* camera) override { m_Camera = camera; }
    void ClearView(Color) override { m_Clears.push_back(m_Camera); }
    void SetScreenSpace(bool on) override { m_Screen = on; }
    // The rectangle is copied, so the caller's pointer need not outlive the call.
    void SetClip(const Rect* r) override {
        m_Clipped = r != nullptr;
        if (r) m_Clip = *r;
    }
    void WillDraw(const Drawable& d) override {
        // m_Camera still holds the last camera while canvases draw, so screen records store null
        // explicitly.
        m_Out.push_back(
            {&d, m_Screen ? nullptr : m_Camera, m_Screen, m_Clipped, m_Clipped ? m_Clip : Rect{}});
    }

private:
    std::vector<DrawRecord>& m_Out;
    std::vector<const Camera*>& m_Clears;
    const Camera* m_Camera = nullptr;
    bool m_Screen = false, m_Clipped = false;
    Rect m_Clip;
};

void HeadlessBackend::RenderFrame() {
    m_List.Collect();
    m_Draws.clear();
    m_Clears.clear();
    Context ctx(m_Draws, m_Clears);
    // Draw must not enable or disable drawables.
    m_Pass.Draw(m_List, ctx);
}

}  // namespace plat
