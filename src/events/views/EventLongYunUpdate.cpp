/*
 * Moves the cloud layer each frame from the scroll position of its sibling Content. The first
 * update finds both rects and computes the pace, and later ones only apply it.
 */
#include "events/views/EventLongYunUpdate.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIRoot.h"

void EventLongYunUpdate::Deserialize(const nlohmann::json& props) {
    initY = props.value("initY", initY);
    ContentYMax = props.value("ContentYMax", ContentYMax);
}

void EventLongYunUpdate::Begin() {
    m_Begun = true;
    myTrans = plat::MakeHandle(gameObject()->GetComponent<plat::RectTransform>());
    if (plat::Transform* parent = transform()->parent())
        if (plat::Transform* c = parent->Find("Content"))
            contentTrans = plat::MakeHandle(c->gameObject()->GetComponent<plat::RectTransform>());
    float screen = 1920;
    if (UIRoot* root = UIRoot::Ensure())
        if (plat::RectTransform* r = root->ViewRootRect()) screen = r->rect().height;
    const float range = ContentYMax - screen;
    // With a content height of 8400 and a screen of 1920 the range is 6480 and the pace about
    // 0.37. Content no taller than the screen gets pace 0, which also avoids dividing by zero.
    y = range > 0 ? 2400 / range : 0;
}

void EventLongYunUpdate::Update(float) {
    if (!m_Begun) Begin();
    plat::RectTransform* content = contentTrans.Get();
    plat::RectTransform* me = myTrans.Get();
    if (!content || !me) return;
    plat::Vector2 at = me->anchoredPosition();
    // Content at -1000 puts the clouds about 370 above initY; x is left as it was.
    at.y = initY - content->anchoredPosition().y * y;
    me->SetAnchoredPosition(at);
}
