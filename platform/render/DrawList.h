#pragma once
// The frame's drawables in drawing order: world drawables first, then screen-space ones; in
// each, by sorting layer, then sorting order, then hierarchy order (earlier first). Reuses its
// buffers, so a steady scene sorts without heap allocation.
#include <cstdint>
#include <vector>

namespace plat {

class Drawable;
class GameObject;

class DrawList {
public:
    // Rebuilds the list from Drawable::All().
    void Collect();
    const std::vector<Drawable*>& items() const { return m_Sorted; }

private:
    struct Item {
        Drawable* d;
        const GameObject* go;
        int64_t rank;
    };
    void RankTree(const GameObject* go, int64_t& counter);

    std::vector<Item> m_Items;
    std::vector<Drawable*> m_Sorted;
};

}  // namespace plat
