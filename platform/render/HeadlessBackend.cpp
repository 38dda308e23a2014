#include "platform/render/HeadlessBackend.h"

#include "platform/engine/Drawing.h"
#include "platform/store/Sprites.h"

namespace plat {
namespace {
class NullContext final : public DrawContext {
public:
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
};
}  // namespace

void HeadlessBackend::RenderFrame() {
    m_List.Collect();
    NullContext ctx;
    // Index loop over a copy-free list: Draw must not enable or disable drawables.
    for (Drawable* d : m_List.items()) d->Draw(ctx);
}

}  // namespace plat
