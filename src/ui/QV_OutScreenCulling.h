#pragma once
// Hides a list element and its particles while it lies wholly outside the screen horizontally:
// its canvas group goes transparent and its particle systems move to the hidden-views layer,
// and back once it is in view. Its owner calls OutScreenCulling when the element may have moved.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class CanvasGroup;
class RectTransform;
}  // namespace plat

class QV_OutScreenCulling final : public plat::ComponentT<QV_OutScreenCulling> {
public:
    QV_OutScreenCulling() = default;
    QV_OutScreenCulling(const QV_OutScreenCulling& o) : ComponentT(o) {}

    void OutScreenCulling();
    // The span [a, b] overlaps [min, max].
    static bool IsClamp(float a, float b, float min, float max);
    // The decision for a span of screen pixels on a screen that wide.
    static bool IsVisible(float left, float right, float screenWidth) {
        return right >= 0 && left <= screenWidth;
    }

private:
    plat::Handle<plat::CanvasGroup> m_CanvasGroup;
    plat::Handle<plat::RectTransform> m_URTrans;
    bool isInit = false;
};
