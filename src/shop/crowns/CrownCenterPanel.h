#pragma once
// The crown exchange's list: the crown shop table's rows two cells to a line under the
// vertical layout, a separator between lines, the last line's second cell hidden for an odd
// count. Built once, when the window is created.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
}
class Item_CrownCenter;

class CrownCenterPanel final : public plat::ComponentT<CrownCenterPanel> {
public:
    CrownCenterPanel() = default;
    CrownCenterPanel(const CrownCenterPanel& o) : ComponentT(o) {}

    plat::Handle<plat::GameObject> verLayoutTrans, twoCrownItemPrefab, linePrefab;
    std::vector<plat::Handle<Item_CrownCenter>> items;

    // Builds the list from the table (once; a second call keeps what was built).
    void Build();

private:
    bool m_Built = false;
};
