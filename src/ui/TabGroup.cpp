#include "ui/TabGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

void TabGroup::Awake() {
    plat::Transform* t = gameObject()->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* b = t->GetChild(i)->gameObject()->GetComponent<plat::Button>()) {
            const int index = static_cast<int>(m_Buttons.size());
            m_Buttons.push_back(plat::MakeHandle(b));
            b->onClick().AddListener([this, index] {
                if (onClickSelect && IsEnable(index)) onClickSelect(index);
            });
        }
}

plat::Button* TabGroup::ButtonAt(int index) const {
    return index >= 0 && index < Count() ? m_Buttons[static_cast<size_t>(index)].Get() : nullptr;
}

bool TabGroup::IsEnable(int index) const {
    plat::Button* b = ButtonAt(index);
    return b && b->interactable();
}

void TabGroup::Place(int index, bool animate) {
    plat::Button* b = ButtonAt(index);
    if (!b) return;
    m_Selected = index;
    for (int i = 0; i < Count(); ++i)
        if (plat::Button* other = ButtonAt(i)) {
            const float s = i == index ? 1.15f : 1.0f;
            other->transform()->SetLocalScale({s, s, 1});
        }
    plat::RectTransform* f = focus.Get();
    auto* target = b->gameObject()->GetComponent<plat::RectTransform>();
    if (!f || !target) return;
    const float x = target->anchoredPosition().x;
    plat::Tweens::Kill(f->transform());
    if (animate)
        plat::Tween::AnchorPosX(f, x, 0.2f);
    else
        f->SetAnchoredPosition({x, f->anchoredPosition().y});
}

void TabGroup::Select(int index) {
    Place(index, true);
}
void TabGroup::NotAnimationSelect(int index) {
    Place(index, false);
}
