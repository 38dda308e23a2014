#pragma once
// Base of the rows of the ranking boards: a recycled list row whose content can be lifted out
// of its slot (the player's own row pinned at the list's edge) and faded as a whole. The other
// boards' rows build on it: UpdateUI redraws what can change while shown, SetMe switches the
// own-row look, IsMe tells the player's own row, Lock pins and releases it.
#include "platform/engine/Handle.h"
#include "teams/LoopItem.h"

namespace plat {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace plat

class Item_RankBase : public LoopItem {
public:
    plat::Handle<plat::RectTransform> contentRTrans;
    plat::Handle<plat::CanvasGroup> canvasGroup;
    bool isLock = false;

    virtual void UpdateUI() {}
    virtual void SetMe(bool) {}
    virtual bool IsMe() const { return false; }
    virtual void Lock(bool on) { isLock = on; }

    // Finds "content" and the canvas group on the row (adding one when missing).
    void BindParts();
    // The content's vertical offset within its slot (0 in place).
    float ContentY() const;
    void SetContentY(float y);
    void SetAlpha(float a);
    float Alpha() const;
    // The text or picture children of the row by path below its own object.
    template <typename T>
    T* Part(const char* path) const;

    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }
};

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

template <typename T>
T* Item_RankBase::Part(const char* path) const {
    if (!gameObject()) return nullptr;
    plat::Transform* t = gameObject()->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
