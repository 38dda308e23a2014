/*
 * Keeps a list of the bar's child objects and shows each tab's state in two ways: the tint of its
 * icon for enabled, an animator integer plus sibling order for selected. The list is filled on the
 * first enable, so calls made before that find no tabs. A click changes no look here: it goes to
 * the static callback, and the look changes through Select or NotAnimationSelect.
 */
#include "ui/TabGroup.h"

#include "core/Log.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/UtilsUI.h"

namespace {
constexpr const char* kIcon = "cubeall/IconBox/Img_Icon";
// A grey icon stands for the grey material: disabled tabs are tinted down.
bool IsGreyed(const plat::Image* img) {
    // Only red is read. A tab without an icon image counts as not grey, so IsEnable reports it as
    // enabled.
    return img && img->color().r < 0.75f;
}
}  // namespace

void TabGroup::Awake() {}

void TabGroup::OnEnable() {
    if (!btns.empty()) return;
    for (plat::Transform* ch : transform()->children()) btns.push_back(ch->gameObject()->handle());
}

bool TabGroup::IsEnable(int index) const {
    if (index < 0 || index >= static_cast<int>(btns.size()) || !btns[static_cast<size_t>(index)])
        return false;
    return !IsGreyed(UtilsUI::GetComponent<plat::Image>(btns[static_cast<size_t>(index)].Get(), kIcon));
}

void TabGroup::SetBtnEnable(int index, bool isEnable) {
    if (index < 0 || index >= static_cast<int>(btns.size())) return;
    if (auto* img = UtilsUI::GetComponent<plat::Image>(btns[static_cast<size_t>(index)].Get(), kIcon))
        UtilsUI::SetGrey(img, !isEnable);
}

void TabGroup::OnClickSelect(int index) {
    if (onClickTabGroup)
        onClickTabGroup(index, true);
    else
        Log::I("切换主界面页签：", index);
}

void TabGroup::Select(int index) {
    for (size_t i = 0; i < btns.size(); ++i) {
        plat::GameObject* go = btns[i].Get();
        if (!go) continue;
        auto* anim = go->GetComponent<plat::Animator>();
        bool chosen = static_cast<int>(i) == index;
        if (anim) anim->SetInteger("state", chosen ? 2 : 1);
        // The last sibling draws on top. btns keeps the order it was filled in, so indices still
        // fit after this reorder; filling it again from the children would mix them up.
        if (chosen) go->transform()->SetAsLastSibling();
    }
}

void TabGroup::NotAnimationSelect(int index) {
    static const std::string kOn = "MainBtnNormal_2", kOff = "MainBtnNormal_1";
    for (size_t i = 0; i < btns.size(); ++i) {
        plat::GameObject* go = btns[i].Get();
        if (!go) continue;
        bool chosen = static_cast<int>(i) == index;
        if (auto* anim = go->GetComponent<plat::Animator>()) {
            const std::string& state = chosen ? kOn : kOff;
            if (anim->HasState(state)) anim->Play(state, 0, 0);
            anim->SetInteger("state", 0);
        }
        if (chosen) go->transform()->SetAsLastSibling();
    }
}
