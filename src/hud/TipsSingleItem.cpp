/*
 * Fades a tip in, holds it, then deactivates its object, with the background sized from the
 * measured text. The public setters and ShowTips run Bind first, which looks up the parts once and
 * keeps handles to them, so no separate setup call is needed.
 */
#include "hud/TipsSingleItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void TipsSingleItem::Bind() {
    if (m_Bound) return;
    // Set before the lookups, so a child missing now is not searched for again later.
    m_Bound = true;
    plat::GameObject* self = gameObject();
    if (!self) return;
    if (plat::Transform* bg = self->transform()->Find("bg"))
        tipsBgRTrans = plat::MakeHandle(bg->gameObject()->GetComponent<plat::RectTransform>());
    if (plat::Transform* t = self->transform()->Find("bg/tips_text"))
        tipsTx = plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>());
    canvasGroup = plat::MakeHandle(self->GetComponent<plat::CanvasGroup>());
}

void TipsSingleItem::SetFontSize(float size) {
    Bind();
    if (plat::Text* t = tipsTx.Get()) t->fontSize = size;
}

void TipsSingleItem::SetContent(const std::string& context) {
    Bind();
    if (plat::Text* t = tipsTx.Get()) t->SetText(context);
}

void TipsSingleItem::ShowTips(const std::string& context) {
    Bind();
    if (!context.empty()) SetContent(context);
    // The old sequence ends by hiding the object, which would cut the new showing short.
    if (tipsFadeSeq.IsActive()) tipsFadeSeq.Kill();
    plat::CanvasGroup* group = canvasGroup.Get();
    plat::GameObject* self = gameObject();
    if (!group || !self) return;
    self->SetActive(true);
    group->alpha = 0;
    plat::Handle<plat::GameObject> h = self->handle();
    tipsFadeSeq = plat::Sequence::Create();
    tipsFadeSeq.Append(plat::Tween::Fade(group, 1, 0.6f))
        .AppendInterval(0.6f)
        .AppendCallback([h] {
            if (plat::GameObject* go = h.Get()) go->SetActive(false);
        })
        .SetTarget(group);
    // Measured after the new text is in: a 300 by 30 text gets a 400 by 70 background.
    if (plat::Text* t = tipsTx.Get())
        if (plat::RectTransform* bg = tipsBgRTrans.Get())
            bg->SetSizeDelta({t->preferredWidth() + 100, t->preferredHeight() + 40});
}
