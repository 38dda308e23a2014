#include "platform/render/DrawList.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Drawing.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"

namespace plat {

void DrawList::RankTree(const GameObject* go, int64_t& counter, Scope scope) {
    if (!go->activeSelf()) return;
    for (const auto& c : go->components()) {
        if (auto* canvas = dynamic_cast<const Canvas*>(c.get())) {
            if (!canvas->enabled()) continue;
            if (!scope.root) {
                scope.root = go->transform();
                scope.sorting = canvas;
            } else if (canvas->overrideSorting()) {
                scope.sorting = canvas;
            }
        } else if (auto* mask = dynamic_cast<const RectMask2D*>(c.get())) {
            Rect r;
            if (scope.root && mask->enabled() && mask->CanvasRect(r)) {
                scope.clip = scope.clipped ? RectMask2D::Intersect(scope.clip, r) : r;
                scope.clipped = true;
            }
        }
    }
    // Items are sorted by object here, so the object's drawables are one equal range.
    auto lo = std::lower_bound(m_Items.begin(), m_Items.end(), go,
                               [](const Item& it, const GameObject* g) { return it.go < g; });
    for (auto it = lo; it != m_Items.end() && it->go == go; ++it) {
        it->rank = counter++;
        Drawable* d = it->d;
        Entry& e = it->e;
        d->SetUiRoot(scope.root);
        e.clipped = scope.clipped;
        e.clip = scope.clip;
        if (scope.sorting) {
            e.screen = true;
            e.layer = scope.sorting->sortingLayer();
            e.order = scope.sorting->sortingOrder() + (d->screenSpace ? 0 : d->sortingOrder);
        }
    }
    if (lo == m_Items.end() || lo->go != go) ++counter;
    for (const Transform* ch : go->transform()->children()) RankTree(ch->gameObject(), counter, scope);
}

void DrawList::Collect() {
    m_Items.clear();
    for (Drawable* d : Drawable::All()) {
        Entry e;
        e.drawable = d;
        e.screen = d->screenSpace;
        e.layer = d->sortingLayer;
        e.order = d->sortingOrder;
        d->SetUiRoot(nullptr);
        m_Items.push_back({d, d->gameObject(), std::numeric_limits<int64_t>::max(), e});
    }
    // Several drawables on one object keep their component order.
    std::sort(m_Items.begin(), m_Items.end(), [](const Item& a, const Item& b) {
        if (a.go != b.go) return a.go < b.go;
        const auto& comps = a.go->components();
        auto ia = std::find_if(comps.begin(), comps.end(), [&](auto& c) { return c.get() == a.d; });
        auto ib = std::find_if(comps.begin(), comps.end(), [&](auto& c) { return c.get() == b.d; });
        return ia < ib;
    });
    int64_t counter = 0;
    for (const Transform* root : SceneManager::ActiveScene().roots())
        RankTree(root->gameObject(), counter, Scope{});
    std::sort(m_Items.begin(), m_Items.end(), [](const Item& a, const Item& b) {
        if (a.e.screen != b.e.screen) return !a.e.screen;
        if (a.e.layer != b.e.layer) return a.e.layer < b.e.layer;
        if (a.e.order != b.e.order) return a.e.order < b.e.order;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.d < b.d;
    });
    m_Sorted.clear();
    m_Entries.clear();
    for (const Item& it : m_Items) {
        m_Sorted.push_back(it.d);
        m_Entries.push_back(it.e);
    }
}

}  // namespace plat
