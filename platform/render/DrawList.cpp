#include "platform/render/DrawList.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Drawing.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace plat {

void DrawList::RankTree(const GameObject* go, int64_t& counter) {
    if (!go->activeSelf()) return;
    // Items are sorted by object here, so the object's drawables are one equal range.
    auto lo = std::lower_bound(m_Items.begin(), m_Items.end(), go,
                               [](const Item& it, const GameObject* g) { return it.go < g; });
    for (auto it = lo; it != m_Items.end() && it->go == go; ++it) it->rank = counter++;
    if (lo == m_Items.end() || lo->go != go) ++counter;
    for (const Transform* ch : go->transform()->children()) RankTree(ch->gameObject(), counter);
}

void DrawList::Collect() {
    m_Items.clear();
    for (Drawable* d : Drawable::All())
        m_Items.push_back({d, d->gameObject(), std::numeric_limits<int64_t>::max()});
    // Several drawables on one object keep their component order.
    std::sort(m_Items.begin(), m_Items.end(), [](const Item& a, const Item& b) {
        if (a.go != b.go) return a.go < b.go;
        const auto& comps = a.go->components();
        auto ia = std::find_if(comps.begin(), comps.end(), [&](auto& c) { return c.get() == a.d; });
        auto ib = std::find_if(comps.begin(), comps.end(), [&](auto& c) { return c.get() == b.d; });
        return ia < ib;
    });
    int64_t counter = 0;
    for (const Transform* root : SceneManager::ActiveScene().roots()) RankTree(root->gameObject(), counter);
    std::sort(m_Items.begin(), m_Items.end(), [](const Item& a, const Item& b) {
        if (a.d->screenSpace != b.d->screenSpace) return !a.d->screenSpace;
        if (a.d->sortingLayer != b.d->sortingLayer) return a.d->sortingLayer < b.d->sortingLayer;
        if (a.d->sortingOrder != b.d->sortingOrder) return a.d->sortingOrder < b.d->sortingOrder;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.d < b.d;
    });
    m_Sorted.clear();
    for (const Item& it : m_Items) m_Sorted.push_back(it.d);
}

}  // namespace plat
