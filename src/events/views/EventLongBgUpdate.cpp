/*
 * Moves a background in proportion to a scrolled content layer. The first Update binds both rects
 * and works out the ratio y once; each frame then multiplies the content's anchored y by it. The
 * template values must be in place before that frame, as later changes to them or to the root's
 * size are not picked up.
 */
#include "events/views/EventLongBgUpdate.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIRoot.h"

namespace {
// The UI root's size (the phone's screen in interface units).
plat::Vector2 RootSize() {
    UIRoot* root = UIRoot::Ensure();
    plat::RectTransform* r = root ? root->ViewRootRect() : nullptr;
    if (!r) return {1080, 1920};
    return {r->rect().width, r->rect().height};
}
}  // namespace

void EventLongBgUpdate::Deserialize(const nlohmann::json& props) {
    myYMax = props.value("myYMax", myYMax);
    widthFit = props.value("widthFit", widthFit);
    ContentYMax = props.value("ContentYMax", ContentYMax);
}

void EventLongBgUpdate::Begin() {
    // Set before the lookups, so a layer missing now is not searched for again and Update simply
    // does nothing.
    m_Begun = true;
    myTrans = plat::MakeHandle(gameObject()->GetComponent<plat::RectTransform>());
    if (plat::Transform* parent = transform()->parent())
        if (plat::Transform* c = parent->Find("Content"))
            contentTrans = plat::MakeHandle(c->gameObject()->GetComponent<plat::RectTransform>());
    const plat::Vector2 screen = RootSize();
    float h = myYMax, w = 1080;
    if (auto* r = gameObject()->GetComponent<plat::RectTransform>()) {
        w = std::max(1.0f, r->sizeDelta().x);
        if (h <= 0) h = r->sizeDelta().y;
    }
    h = std::max(1.0f, h);
    const float s = std::max(screen.y / h, screen.x / w);
    // widthFit keeps the scale from shrinking the picture: 0.8 becomes 1.
    const float f = s < 1 && widthFit ? 1.0f : s;
    const float range = ContentYMax - screen.y;
    // With myYMax 4000, scale 1, a screen 1920 high and ContentYMax 8400, y is 2080 / 6480, about
    // 0.32. Content no taller than the screen gets pace 0, which also avoids dividing by zero.
    y = range > 0 ? (myYMax * f - screen.y) / range : 0;
}

void EventLongBgUpdate::Update(float) {
    if (!m_Begun) Begin();
    plat::RectTransform* content = contentTrans.Get();
    plat::RectTransform* me = myTrans.Get();
    if (!content || !me) return;
    plat::Vector2 at = me->anchoredPosition();
    at.y = content->anchoredPosition().y * y;
    me->SetAnchoredPosition(at);
}
