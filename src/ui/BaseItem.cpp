/*
 * Ties an item to its scene object and keeps its own copy of the active state. Show and Hide
 * switch the object only when that copy says it would change, but they run OnOpen or OnClose on
 * every call.
 */
#include "ui/BaseItem.h"

#include "platform/ui/RectTransform.h"

void BaseItem::Bind(plat::GameObject* go) {
    if (go) {
        gameObject = go->handle();
        rectTransform = plat::MakeHandle(go->GetComponent<plat::RectTransform>());
        activeSelf = go->activeSelf();
    }
    // Runs even when the object is null, so overrides must cope with empty handles.
    OnAwake();
}

void BaseItem::Show() {
    plat::GameObject* go = gameObject.Get();
    if (!activeSelf && go) {
        go->SetActive(true);
        activeSelf = true;
    }
    OnOpen();
}

void BaseItem::Hide() {
    plat::GameObject* go = gameObject.Get();
    if (activeSelf && go) {
        go->SetActive(false);
        activeSelf = false;
    }
    OnClose();
}

float BaseItem::Width() const {
    plat::RectTransform* r = rectTransform.Get();
    return r ? r->rect().width : 0;
}

float BaseItem::Height() const {
    plat::RectTransform* r = rectTransform.Get();
    return r ? r->rect().height : 0;
}
