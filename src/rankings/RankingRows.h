#pragma once
// The recycled rows of the event ranking lists (the room races' lists and the star race's
// standings): rows come from a pool or from the list's row template, a row whose place has
// scrolled out of view is reused for a place coming in, and the player's pinned row is released
// before the list is drawn again.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace RankingRows {

// The place at content offset v of a list with n rows: rows `pitch` apart below a top margin.
inline int IndexAt(float v, int n, float top, float pitch) {
    if (n == 0) return 0;
    return std::clamp(static_cast<int>(std::floor((v - top) / pitch)), 0, n - 1);
}

// A spare row of the pool, else a new one from the template under the content; it is shown and
// counted among the rows in use. None when neither exists.
template <class Row>
Row* Take(std::vector<plat::Handle<Row>>& pool, std::vector<plat::Handle<Row>>& items, plat::GameObject* tpl,
          plat::RectTransform* content) {
    Row* row = nullptr;
    while (!pool.empty() && !row) {
        row = pool.back().Get();
        pool.pop_back();
    }
    if (row) {
        row->gameObject()->SetActive(true);
    } else if (tpl && content) {
        plat::GameObject* go = plat::GameObject::Instantiate(*tpl, content->transform());
        go->SetActive(true);
        row = go->template GetComponent<Row>();
        if (!row) row = go->template AddComponent<Row>();
    }
    if (row) items.push_back(plat::MakeHandle(row));
    return row;
}

// Every row in use goes back to the pool, hidden.
template <class Row>
void ReturnAll(std::vector<plat::Handle<Row>>& items, std::vector<plat::Handle<Row>>& pool) {
    for (const auto& h : items)
        if (Row* row = h.Get()) {
            row->gameObject()->SetActive(false);
            pool.push_back(h);
        }
    items.clear();
}

// A row in use, not the player's, whose place lies outside [start, end]: its place is free again.
template <class Row>
Row* OutOfView(const std::vector<plat::Handle<Row>>& items, const Row* me, int start, int end,
               std::vector<bool>& indexTags) {
    for (const auto& h : items) {
        Row* r = h.Get();
        if (!r || r == me || (r->rankIndex() >= start && r->rankIndex() <= end)) continue;
        indexTags[static_cast<size_t>(r->rankIndex())] = false;
        return r;
    }
    return nullptr;
}

// The player's former row loses its own look and its pin.
template <class Row>
void Unpin(Row* old) {
    if (!old) return;
    old->SetMe(false);
    old->Lock(false);
    old->SetContentY(0);
}

}  // namespace RankingRows
