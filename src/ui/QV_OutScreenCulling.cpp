/*
 * Compares an element's horizontal span, in screen pixels, with the screen's width and switches
 * its canvas group and its particles together. Alpha doubles as the remembered state, so layers
 * are rewritten only when visibility changes. isInit forces one write on the first call that
 * reaches the decision, whatever alpha was then.
 */
#include "ui/QV_OutScreenCulling.h"

#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIRoot.h"

bool QV_OutScreenCulling::IsClamp(float a, float b, float min, float max) {
    return (b >= min && a <= max) || (min <= b && b <= max);
}

void QV_OutScreenCulling::OutScreenCulling() {
    plat::GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy()) return;
    if (!m_URTrans) {
        m_URTrans = plat::MakeHandle(go->GetComponent<plat::RectTransform>());
        m_CanvasGroup = plat::MakeHandle(go->GetComponent<plat::CanvasGroup>());
    }
    plat::RectTransform* rect = m_URTrans.Get();
    plat::CanvasGroup* group = m_CanvasGroup.Get();
    UIRoot* root = UIRoot::Ensure();
    plat::RectTransform* rootRect = root ? root->GetComponent<plat::RectTransform>() : nullptr;
    // The width test also guards the division by the root's width below.
    if (!rect || !group || !root || !rootRect || rootRect->rect().width <= 0) return;
    const float screenW = static_cast<float>(plat::Screen::width());
    const float left = root->WorldToScreenPoint(go->transform()->position()).x;
    // The object's position serves as the left edge, and its canvas width is scaled to pixels: 200
    // units under a 1080 root on a 540 pixel screen cover 100 pixels.
    const float right = left + rect->rect().width * (screenW / rootRect->rect().width);
    std::vector<plat::ParticleSystem*> particles;
    go->GetComponentsInChildren<plat::ParticleSystem>(particles, true);
    if (IsVisible(left, right, screenW)) {
        if (group->alpha < 0.9f || !isInit) {
            group->alpha = 1;
            for (plat::ParticleSystem* p : particles) p->gameObject()->SetLayer(5);
        }
    } else if (group->alpha > 0.1f || !isInit) {
        group->alpha = 0;
        for (plat::ParticleSystem* p : particles) p->gameObject()->SetLayer(20);
    }
    isInit = true;
}
