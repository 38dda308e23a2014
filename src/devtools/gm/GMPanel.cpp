/*
 * Fills a scroll view with one row per registered debug command. Awake binds the list and prepares
 * three row templates; OnEnable makes sure that has happened, restarts the opening animation and
 * calls Build. Build throws the old rows away, copies a template for each command in the GM
 * dictionaries and hands the row its name and callbacks. Commands registered while the panel is
 * open therefore appear only after it is shown again.
 */
#include "devtools/gm/GMPanel.h"

#include "devtools/GM.h"
#include "devtools/gm/GM_Item_单选.h"
#include "devtools/gm/GM_Item_按钮.h"
#include "devtools/gm/GM_Item_输入.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {
// These heights are summed to size the list content, so they should agree with the heights of the
// row templates.
constexpr float kRowHeight = 110, kChoiceRowHeight = 200;
}

void GMPanel::Awake() {
    // OnEnable calls Awake as well, so this guard keeps the close button from getting a second
    // listener.
    if (m_Bound) return;
    m_Bound = true;
    auto find = [this](const char* path) -> plat::GameObject* {
        plat::Transform* t = transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    if (plat::GameObject* g = find("scrollRect"))
        scrollRect = plat::MakeHandle(g->GetComponent<plat::ScrollRect>());
    // The scroll view finds its content when it is first shown, which is after this panel's
    // first build (a parent is enabled before its children): the list binds it here instead.
    if (plat::ScrollRect* s = scrollRect.Get(); s && !s->content)
        if (plat::GameObject* g = find("scrollRect/Viewport/Content"))
            s->content = plat::MakeHandle(g->GetComponent<plat::RectTransform>());
    if (plat::GameObject* g = find("Templates/GM_Item_输入")) {
        // The component goes onto the template itself, so that each copy made in Build carries it
        // and the unchecked GetComponent calls there find it.
        if (!g->GetComponent<GM_Item_输入>()) g->AddComponent<GM_Item_输入>();
        输入Prefab = g->handle();
    }
    if (plat::GameObject* g = find("Templates/GM_Item_按钮")) {
        if (!g->GetComponent<GM_Item_按钮>()) g->AddComponent<GM_Item_按钮>();
        按钮Prefab = g->handle();
    }
    if (plat::GameObject* g = find("Templates/GM_Item_单选")) {
        if (!g->GetComponent<GM_Item_单选>()) g->AddComponent<GM_Item_单选>();
        单选Prefab = g->handle();
    }
    if (plat::GameObject* g = find("close_btn"))
        if (auto* b = g->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClick_Close(); });
}

void GMPanel::OnEnable() {
    Awake();
    if (auto* a = gameObject()->GetComponent<plat::Animator>(); a && a->HasState("in")) a->Play("in", 0, 0);
    Build();
}

void GMPanel::OnClick_Close() {
    gameObject()->SetActive(false);
}

int GMPanel::RowCount() const {
    const plat::ScrollRect* s = scrollRect.Get();
    const plat::RectTransform* content = s ? s->content.Get() : nullptr;
    return content ? content->transform()->childCount() : 0;
}

void GMPanel::Build() {
    plat::ScrollRect* s = scrollRect.Get();
    plat::RectTransform* content = s ? s->content.Get() : nullptr;
    if (!content) return;
    plat::Transform* parent = content->transform();
    // Runs from the last child down because detaching a row shrinks the child list and would shift
    // the indices of a forward loop.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        plat::GameObject* child = parent->GetChild(i)->gameObject();
        // Detached at once so the new rows are the only children; destroyed at the frame's end.
        child->transform()->SetParent(nullptr, false);
        child->SetActive(false);
        plat::GameObject::Destroy(child);
    }
    float height = 0;
    // Copies a template under the content and adds its height. A missing template yields null and
    // adds no height, so the callers skip that command without leaving a gap.
    auto row = [&](const plat::Handle<plat::GameObject>& prefab, float h) -> plat::GameObject* {
        plat::GameObject* p = prefab.Get();
        if (!p) return nullptr;
        plat::GameObject* r = plat::GameObject::Instantiate(*p, parent);
        r->SetActive(true);
        height += h;
        return r;
    };
    auto inputs = [&](int scope) {
        for (const auto& [name, act] : GM::intActionDict[scope].Entries()) {
            // The getter is optional: a command without one gets an empty function, and its row
            // shows an empty field.
            const GM::GetAction* get = GM::getActionDict[scope].Find(name);
            if (plat::GameObject* r = row(输入Prefab, kRowHeight))
                r->GetComponent<GM_Item_输入>()->Initialized(name, get ? *get : GM::GetAction{}, act);
        }
    };
    auto buttons = [&](int scope) {
        for (const auto& [name, act] : GM::actionDict[scope].Entries())
            if (plat::GameObject* r = row(按钮Prefab, kRowHeight))
                r->GetComponent<GM_Item_按钮>()->Initialized(name, act);
    };
    auto radios = [&](int scope) {
        for (const auto& [name, p] : GM::单选参数Dict[scope].Entries())
            if (plat::GameObject* r = row(单选Prefab, kChoiceRowHeight))
                r->GetComponent<GM_Item_单选>()->Initialized(name, p.itemNames, p.getActionInt,
                                                             p.selectItems);
    };
    // Scope 0 is listed completely before scope 1, and within a scope the order is inputs,
    // buttons, choices.
    for (int scope = 0; scope < 2; ++scope) {
        inputs(scope);
        buttons(scope);
        radios(scope);
    }
    // Three input or button rows and one choice row give 3 * 110 + 200 = 530. The width stays as
    // it was, and the zero y position below returns the list to its start.
    content->SetSizeDelta({content->sizeDelta().x, height});
    content->SetAnchoredPosition({content->anchoredPosition().x, 0});
    plat::LayoutGroup::RebuildAll();
}
