#pragma once
// A row of tab buttons (the main window's bottom bar): one is selected; the focus picture moves
// under it. A tab whose button is not interactable counts as disabled (its page is not laid out).
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class RectTransform;
}  // namespace plat

class TabGroup final : public plat::Component {
public:
    void Awake() override;
    int Count() const { return static_cast<int>(m_Buttons.size()); }
    bool IsEnable(int index) const;
    void Select(int index);
    void NotAnimationSelect(int index);
    int Selected() const { return m_Selected; }
    plat::Button* ButtonAt(int index) const;
    // Set by the owner: a tap on tab i.
    std::function<void(int)> onClickSelect;
    plat::Handle<plat::RectTransform> focus;

private:
    void Place(int index, bool animate);
    std::vector<plat::Handle<plat::Button>> m_Buttons;
    int m_Selected = -1;
};
