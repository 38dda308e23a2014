#pragma once
// The frame's drawables in drawing order: world drawables first, then screen-space ones; in
// each, by sorting layer, then sorting order, then hierarchy order (earlier first). Drawables
// under a canvas take the canvas's sorting (world ones add their own order to it) and the clip
// of the masks above them. Reuses its buffers, so a steady scene sorts without heap allocation.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace plat {

class Canvas;
class Drawable;
class GameObject;
class Transform;

class DrawList {
public:
    struct Entry {
        Drawable* drawable = nullptr;
        bool screen = false;   // drawn in canvas units
        bool clipped = false;  // clip holds the canvas rectangle it is limited to
        Rect clip;
        int layer = 0, order = 0;
    };

    // Rebuilds the list from Drawable::All().
    void Collect();
    const std::vector<Drawable*>& items() const { return m_Sorted; }
    const std::vector<Entry>& entries() const { return m_Entries; }

private:
    struct Item {
        Drawable* d;
        const GameObject* go;
        int64_t rank;
        Entry e;
    };
    struct Scope {
        const Transform* root = nullptr;  // root canvas
        const Canvas* sorting = nullptr;  // canvas whose sorting applies
        bool clipped = false;
        Rect clip;
    };
    void RankTree(const GameObject* go, int64_t& counter, Scope scope);

    std::vector<Item> m_Items;
    std::vector<Drawable*> m_Sorted;
    std::vector<Entry> m_Entries;
};

}  // namespace plat
