#include "events/forfeit/CloseGroupBase.h"

#include "core/UtilsString.h"
#include "hud/GameSetPosScale.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

plat::Handle<plat::GameObject> CloseGroupBase::ObjectAt(plat::Transform* t, const char* path) {
    plat::Transform* c = t ? t->Find(path) : nullptr;
    return c ? c->gameObject()->handle() : plat::Handle<plat::GameObject>{};
}

template <class T>
plat::Handle<T> CloseGroupBase::PartAt(plat::Transform* t, const char* path) {
    plat::Transform* c = t ? t->Find(path) : nullptr;
    T* p = c ? c->gameObject()->GetComponent<T>() : nullptr;
    return p ? plat::MakeHandle(p) : plat::Handle<T>{};
}
template plat::Handle<plat::Text> CloseGroupBase::PartAt<plat::Text>(plat::Transform*, const char*);
template plat::Handle<plat::Image> CloseGroupBase::PartAt<plat::Image>(plat::Transform*, const char*);

void CloseGroupBase::SetPicture(const plat::Handle<plat::Image>& img, const std::string& sprite) {
    if (plat::Image* i = img.Get()) i->SetSprite(sprite);
}

void CloseGroupBase::BindBase() {
    m_DectText = PartAt<plat::Text>(transform(), "des");
    Animator = plat::MakeHandle(gameObject()->GetComponent<plat::Animator>());
    if (auto* layout = gameObject()->GetComponent<GameSetPosScale>())
        m_GameSetPosScale = plat::MakeHandle(layout);
}

void CloseGroupBase::SetDescription(Language_Key key) {
    if (plat::Text* t = m_DectText.Get()) t->SetText(UtilsString::LanguageText(key));
}

void CloseGroupBase::ShowFor(const std::vector<const Item*>& all, const std::vector<const Item*>& severalOrder,
                             int count, int group, bool animate) {
    if (count == 2 && group != 2) {
        if (animate) PlayShow();
        for (auto i = all.rbegin(); i != all.rend(); ++i)
            if ((*i)->holds) return ShowSingle(**i, all);
        return;
    }
    if (count != 2 && group > 1) return ShowSeveral(severalOrder, count);
    for (const Item* i : all)
        if (i->holds) return ShowSingle(*i, all);
}

void CloseGroupBase::PlayShow() {
    if (plat::Animator* a = Animator.Get()) {
        a->SetEnabled(true);
        a->Play("DailyTaskShow", -1, 0);
    }
}

void CloseGroupBase::ShowSingle(const Item& item, const std::vector<const Item*>& all) {
    for (const Item* i : all)
        if (plat::GameObject* go = i->obj.Get()) go->SetActive(i == &item);
    const GameSetPosScale* layout = m_GameSetPosScale.Get();
    SetDescription(layout ? item.layoutText : item.text);
    if (!layout) return;
    if (plat::GameObject* go = item.obj.Get()) {
        const float s = item.singleScale > 0 ? item.singleScale : layout->GetScale(1);
        go->transform()->SetLocalScale({s, s, s});
        go->transform()->SetLocalPosition(layout->GetPos(1, 0));
    }
    if (plat::Text* t = m_DectText.Get()) t->transform()->SetLocalPosition(layout->GetTextPos(1));
}

void CloseGroupBase::ShowSeveral(const std::vector<const Item*>& all, int n) {
    const GameSetPosScale* layout = m_GameSetPosScale.Get();
    int shown = 0;
    for (const Item* i : all) {
        plat::GameObject* go = i->obj.Get();
        if (!go) continue;
        go->SetActive(i->holds);
        if (!i->holds || !layout) continue;
        const float s = layout->GetScale(n);
        go->transform()->SetLocalScale({s, s, s});
        go->transform()->SetLocalPosition(layout->GetPos(n, shown++));
    }
    SetDescription(Language_Key::GameFail_General);
    if (layout)
        if (plat::Text* t = m_DectText.Get()) t->transform()->SetLocalPosition(layout->GetTextPos(n));
}
