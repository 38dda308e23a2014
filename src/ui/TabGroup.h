#pragma once
// The home window's bottom tab bar: which tabs are enabled (a grey icon marks a disabled one),
// and the selected look (the chosen tab drawn on top of the others).
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
}

class TabGroup final : public plat::ComponentT<TabGroup> {
public:
    TabGroup() = default;
    TabGroup(const TabGroup& o) : ComponentT(o) {}

    void Awake() override;
    // The tabs are the bar's children, bound once it is enabled (after they exist).
    void OnEnable() override;
    bool IsEnable(int index) const;
    void SetBtnEnable(int index, bool isEnable);
    // Asks the home window to switch to the tab with its slide.
    void OnClickSelect(int index);
    void Select(int index);
    void NotAnimationSelect(int index);
    void UpdateButtonState() {}

    // The home window's tab switch. TODO(MainWindow): MainWindow::OnClickTabGroup (index, true).
    static inline std::function<void(int, bool)> onClickTabGroup;

    std::vector<plat::Handle<plat::GameObject>> btns;
};
