/*
 * Builds the frame's drawing order in two sorts with a hierarchy walk between them. Collect first
 * orders the drawables by object, because RankTree finds each object's items by binary search. The
 * walk then assigns ranks, clips and canvas sorting, and the second sort orders by key and rank
 * before the keys are unpacked into entries. The buffers are cleared and refilled on each call, so
 * references from items() and entries() show the new frame after the next Collect.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Drawing.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"

namespace plat {

uint64_t DrawList::Key(bool screen, int layer, int order) {
    // Layers are clamped to 16 bits; orders keep their full range.
    const uint64_t l = static_cast<uint64_t>(std::clamp(layer, -32768, 32767) + 32768);
    // The offset maps the signed range onto 0 to 4294967295, so unsigned comparison keeps signed
    // order: -1 becomes 2147483647, just below the 2147483648 of order 0.
    const uint64_t o = static_cast<uint64_t>(static_cast<int64_t>(order) + 2147483648LL);
    return (static_cast<uint64_t>(screen) << 48) | (l << 32) | o;
}

// Scope is passed by value, so what an object sets reaches its descendants but not its siblings;
// the counter is shared by the whole walk.
void DrawList::RankTree(const GameObject* go, int64_t& counter, Scope scope) {
    if (!go->activeSelf()) return;
    if (!m_Special.empty()) {
        auto sp = std::lower_bound(m_Special.begin(), m_Special.end(), go,
                                   [](const Special& s, const GameObject* g) { return s.go < g; });
        // The canvas first: a mask on the canvas object clips in that canvas's units.
        for (auto it = sp; it != m_Special.end() && it->go == go; ++it) {
            if (!it->canvas) continue;
            // The outermost canvas fixes the root for everything below it. A nested canvas can
            // replace only the sorting, and only when it overrides.
            if (!scope.root) {
                scope.root = go->transform();
                scope.sorting = it->canvas;
            } else if (it->canvas->overrideSorting()) {
                scope.sorting = it->canvas;
            }
        }
        for (auto it = sp; it != m_Special.end() && it->go == go; ++it) {
            Rect r;
            if (!it->mask || !scope.root || !it->mask->CanvasRect(r)) continue;
            // Intersecting with the inherited clip means nested masks can only narrow the area. A
            // second mask on the same object narrows the first one's result too.
            if (scope.clip >= 0) r = RectMask2D::Intersect(m_Clips[static_cast<size_t>(scope.clip)], r);
            m_Clips.push_back(r);
            scope.clip = static_cast<int>(m_Clips.size() - 1);
        }
    }
    // Items are sorted by object here, so the object's drawables are one equal range.
    auto lo = std::lower_bound(m_Items.begin(), m_Items.end(), go,
                               [](const Item& it, const GameObject* g) { return it.go < g; });
    for (auto it = lo; it != m_Items.end() && it->go == go; ++it) {
        it->rank = counter++;
        it->clip = scope.clip;
        if (scope.sorting) {
            it->d->SetUiRoot(scope.root);
            // A world drawable of order 3 under a canvas of order 10 gets 13; a screen-space one
            // gets 10 and relies on its rank.
            it->key = Key(true, scope.sorting->sortingLayer(),
                          scope.sorting->sortingOrder() + (it->d->screenSpace ? 0 : it->d->sortingOrder));
        }
    }
    if (lo == m_Items.end() || lo->go != go) ++counter;
    for (const Transform* ch : go->transform()->children()) RankTree(ch->gameObject(), counter, scope);
}

void DrawList::Collect() {
    m_Items.clear();
    for (Drawable* d : Drawable::All()) {
        // Drops the root set in an earlier frame, so a drawable that has left its canvas does not
        // keep it.
        d->SetUiRoot(nullptr);
        // The walk skips inactive objects and those outside the active scene. Their items keep
        // this highest rank, their own key and no clip, so they sort last among equal keys.
        m_Items.push_back({d, d->gameObject(), std::numeric_limits<int64_t>::max(),
                           Key(d->screenSpace, d->sortingLayer, d->sortingOrder), -1});
    }
    m_Special.clear();
    for (const Canvas* c : Canvas::All()) m_Special.push_back({c->gameObject(), c, nullptr});
    for (const RectMask2D* m : RectMask2D::All()) m_Special.push_back({m->gameObject(), nullptr, m});
    std::sort(m_Special.begin(), m_Special.end(),
              [](const Special& a, const Special& b) { return a.go < b.go; });
    m_Clips.clear();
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
        if (a.key != b.key) return a.key < b.key;
        if (a.rank != b.rank) return a.rank < b.rank;
        // Items the walk did not reach share a rank, so the address settles their order.
        return a.d < b.d;
    });
    m_Sorted.clear();
    m_Entries.clear();
    for (const Item& it : m_Items) {
        m_Sorted.push_back(it.d);
        Entry e;
        e.drawable = it.d;
        // Undoes the packing and offsets of Key, so the values are the effective canvas sorting,
        // not the drawable's own fields.
        e.screen = (it.key >> 48) != 0;
        e.layer = static_cast<int>((it.key >> 32) & 0xFFFF) - 32768;
        e.order = static_cast<int>(static_cast<int64_t>(it.key & 0xFFFFFFFFu) - 2147483648LL);
        e.clipped = it.clip >= 0;
        if (e.clipped) e.clip = m_Clips[static_cast<size_t>(it.clip)];
        m_Entries.push_back(e);
    }
}

}  // namespace plat
