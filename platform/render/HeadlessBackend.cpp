#include "platform/render/HeadlessBackend.h"

#include "platform/engine/Drawing.h"

namespace plat {
namespace {
class NullContext final : public DrawContext {
public:
    void FillRect(Vector2, Vector2, float, Color) override {}
    void FillCircle(Vector2, float, Color) override {}
    void Polyline(const Vector2*, size_t, float, Color, bool) override {}
    void Text(std::string_view, Vector2, float, Color, TextAlign) override {}
    void Sprite(std::string_view, Vector2, Vector2, float, Color, bool, bool) override {}
};
}  // namespace

void HeadlessBackend::RenderFrame() {
    m_List.Collect();
    NullContext ctx;
    // Index loop over a copy-free list: Draw must not enable or disable drawables.
    for (Drawable* d : m_List.items()) d->Draw(ctx);
}

}  // namespace plat
