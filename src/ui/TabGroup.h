#pragma once
// A row of tab buttons (the home window's bottom bar): one is selected, drawn on top of the
// others and under the focus picture. A tab is disabled when its button is not interactable or
// its icon is greyed (the grey material of the original art).
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameObject;
class RectTransform;
}  // namespace plat

class TabGroup final : public plat::ComponentT<TabGroup> {
public:
    TabGroup() = default;
    // A copy takes no bound tabs: they are bound again under the copy's own object.
    TabGroup(const TabGroup& o) : ComponentT(o) {}

    void Awake() override;
    void OnEnable() override;
    int Count() const;
    bool IsEnable(int index) const;
    void SetBtnEnable(int index, bool isEnable);
    // A tap on tab `index`: the owner's callback, else the home window's tab switch.
    void OnClickSelect(int index);
    void Select(int index);
    void NotAnimationSelect(int index);
    void UpdateButtonState() {}
    int Selected() const { return m_Selected; }
    plat::Button* ButtonAt(int index) const;

    // Set by the owner: a tap on tab i.
    std::function<void(int)> onClickSelect;
    // Used when no owner callback is set: the home window's switch (index, animated).
    static inline std::function<void(int, bool)> onClickTabGroup;
    plat::Handle<plat::RectTransform> focus;
    // The tabs (the bar's buttons, or every child of a bar without buttons), in child order.
    std::vector<plat::Handle<plat::GameObject>> btns;

private:
    // Binds the bar's children on first use: a component wakes before its children exist.
    void Bind() const;
    void Place(int index, bool animate);
    void ShowStates(int index, bool animate);

    mutable std::vector<plat::Handle<plat::Button>> m_Buttons;
    mutable bool m_Bound = false;
    int m_Selected = -1;
};
