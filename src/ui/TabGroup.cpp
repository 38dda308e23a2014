#include "ui/TabGroup.h"

#include <string>

#include "core/Log.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UtilsUI.h"

namespace {
constexpr const char* kIcon = "cubeall/IconBox/Img_Icon";
// A grey icon stands for the grey material: disabled tabs are tinted down.
bool IsGreyed(const plat::Image* img) {
    return img && img->color().r < 0.75f;
}
}  // namespace

void TabGroup::Awake() {
    Bind();
}

void TabGroup::OnEnable() {
    Bind();
}

void TabGroup::Bind() const {
    if (m_Bound) return;
    plat::Transform* t = const_cast<TabGroup*>(this)->transform();
    if (!t || t->childCount() == 0) return;
    m_Bound = true;
    auto* self = const_cast<TabGroup*>(this);
    // The tabs are the bar's buttons; a bar without buttons (tabs driven by their animators
    // alone) takes every child. Other children, such as the focus picture, are not tabs.
    bool anyButton = false;
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->GetComponent<plat::Button>()) anyButton = true;
    for (int i = 0; i < t->childCount(); ++i) {
        plat::GameObject* go = t->GetChild(i)->gameObject();
        auto* b = go->GetComponent<plat::Button>();
        if (anyButton && !b) continue;
        const int index = static_cast<int>(self->btns.size());
        self->btns.push_back(go->handle());
        m_Buttons.push_back(plat::MakeHandle(b));
        if (b)
            b->onClick().AddListener([self, index] {
                if (self->IsEnable(index)) self->OnClickSelect(index);
            });
    }
}

int TabGroup::Count() const {
    Bind();
    return static_cast<int>(btns.size());
}

plat::Button* TabGroup::ButtonAt(int index) const {
    Bind();
    return index >= 0 && index < Count() ? m_Buttons[static_cast<size_t>(index)].Get() : nullptr;
}

bool TabGroup::IsEnable(int index) const {
    Bind();
    if (index < 0 || index >= Count() || !btns[static_cast<size_t>(index)]) return false;
    if (plat::Button* b = ButtonAt(index); b && !b->interactable()) return false;
    return !IsGreyed(UtilsUI::GetComponent<plat::Image>(btns[static_cast<size_t>(index)].Get(), kIcon));
}

void TabGroup::SetBtnEnable(int index, bool isEnable) {
    if (index < 0 || index >= Count()) return;
    if (plat::Button* b = ButtonAt(index)) b->SetInteractable(isEnable);
    if (auto* img = UtilsUI::GetComponent<plat::Image>(btns[static_cast<size_t>(index)].Get(), kIcon))
        UtilsUI::SetGrey(img, !isEnable);
}

void TabGroup::OnClickSelect(int index) {
    if (onClickSelect)
        onClickSelect(index);
    else if (onClickTabGroup)
        onClickTabGroup(index, true);
    else
        Log::I("切换主界面页签：", index);
}

void TabGroup::ShowStates(int index, bool animate) {
    static const std::string kOn = "MainBtnNormal_2", kOff = "MainBtnNormal_1";
    for (size_t i = 0; i < btns.size(); ++i) {
        plat::GameObject* go = btns[i].Get();
        if (!go) continue;
        const bool chosen = static_cast<int>(i) == index;
        if (auto* anim = go->GetComponent<plat::Animator>()) {
            if (animate) {
                anim->SetInteger("state", chosen ? 2 : 1);
            } else {
                const std::string& state = chosen ? kOn : kOff;
                if (anim->HasState(state)) anim->Play(state, 0, 0);
                anim->SetInteger("state", 0);
            }
        }
        if (chosen) go->transform()->SetAsLastSibling();
    }
}

void TabGroup::Place(int index, bool animate) {
    if (index < 0 || index >= Count()) return;
    m_Selected = index;
    ShowStates(index, animate);
    for (int i = 0; i < Count(); ++i)
        if (plat::GameObject* go = btns[static_cast<size_t>(i)].Get()) {
            const float s = i == index ? 1.15f : 1.0f;
            go->transform()->SetLocalScale({s, s, 1});
        }
    plat::RectTransform* f = focus.Get();
    plat::GameObject* chosen = btns[static_cast<size_t>(index)].Get();
    auto* target = chosen ? chosen->GetComponent<plat::RectTransform>() : nullptr;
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
