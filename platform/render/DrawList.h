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
class RectMask2D;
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
        uint64_t key;  // screen, layer and order packed so that one compare orders them
        int clip;      // index into m_Clips, -1 for none
    };
    static uint64_t Key(bool screen, int layer, int order);
    struct Scope {
        const Transform* root = nullptr;  // root canvas
        const Canvas* sorting = nullptr;  // canvas whose sorting applies
        int clip = -1;
    };
    // Objects carrying an enabled canvas or mask, sorted by object: the walk looks them up
    // instead of inspecting every component of every object.
    struct Special {
        const GameObject* go;
        const Canvas* canvas;
        const RectMask2D* mask;
    };
    void RankTree(const GameObject* go, int64_t& counter, Scope scope);

    std::vector<Item> m_Items;
    std::vector<Special> m_Special;
    std::vector<Rect> m_Clips;
    std::vector<Drawable*> m_Sorted;
    std::vector<Entry> m_Entries;
};

}  // namespace plat
