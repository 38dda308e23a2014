#pragma once
// The debug panel: a scrolling list of every registered debug command, rebuilt from the registry
// each time the panel is shown: global inputs, buttons and choices, then the window's.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class ScrollRect;
}  // namespace plat

class GMPanel final : public plat::ComponentT<GMPanel> {
public:
    plat::Handle<plat::GameObject> 单选Prefab;
    plat::Handle<plat::GameObject> 按钮Prefab;
    plat::Handle<plat::GameObject> 输入Prefab;
    plat::Handle<plat::ScrollRect> scrollRect;

    // Binds the list "scrollRect", the row templates under "Templates" and "close_btn".
    void Awake() override;
    void OnEnable() override;
    void OnClick_Close();
    // The list content's rows, in order (tests and tools).
    int RowCount() const;

private:
    void Build();
    bool m_Bound = false;
};
