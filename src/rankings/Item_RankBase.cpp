/*
 * Gives ranking rows a movable content part and one alpha for the whole row, both reached through
 * handles that BindParts fills. Before BindParts has run, or when a part is missing, the setters
 * do nothing and the getters give 0 for the offset and 1 for the alpha.
 */
#include "rankings/Item_RankBase.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

void Item_RankBase::BindParts() {
    if (plat::GameObject* go = gameObject()) {
        if (plat::Transform* c = go->transform()->Find("content"))
            contentRTrans = plat::MakeHandle(c->gameObject()->GetComponent<plat::RectTransform>());
        auto* g = go->GetComponent<plat::CanvasGroup>();
        if (!g) g = go->AddComponent<plat::CanvasGroup>();
        canvasGroup = plat::MakeHandle(g);
    }
}

float Item_RankBase::ContentY() const {
    plat::RectTransform* c = contentRTrans.Get();
    return c ? c->anchoredPosition().y : 0;
}

void Item_RankBase::SetContentY(float y) {
    if (plat::RectTransform* c = contentRTrans.Get()) c->SetAnchoredPosition({c->anchoredPosition().x, y});
}

void Item_RankBase::SetAlpha(float a) {
    // Callers may pass values outside the range: the board's fade formula goes below 0 for rows
    // far under the pinned one, and those end up fully transparent.
    if (plat::CanvasGroup* g = canvasGroup.Get()) g->alpha = std::clamp(a, 0.0f, 1.0f);
}

float Item_RankBase::Alpha() const {
    plat::CanvasGroup* g = canvasGroup.Get();
    return g ? g->alpha : 1;
}
