/*
 * Keeps up to five row components by index, building a row from the template the first time it is
 * asked for and handing the same one back later, so a block can refresh without rebuilding its
 * rows.
 */
#include "events/races/SmallActivityRows.h"

#include "app/AssetLoader.h"
#include "events/races/SmallActivity_Player.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

SmallActivity_Player* SmallActivityRows::Row(int i, plat::Transform* parent) {
    if (i < 0 || i >= kMax) return nullptr;
    if (SmallActivity_Player* p = players[static_cast<size_t>(i)].Get()) return p;
    // The parent counts only here: a row that already exists stays under the parent it was made
    // with.
    plat::GameObject* go = AssetLoader::InstantiateSync(kTemplate, parent);
    if (!go) return nullptr;
    go->SetName("player_" + std::to_string(i));
    auto* row = go->AddComponent<SmallActivity_Player>();
    row->Bind();
    players[static_cast<size_t>(i)] = plat::MakeHandle(row);
    return row;
}

// n is the number of rows in use: with 2, indexes 2 to 4 go dark and keep their objects for reuse.
void SmallActivityRows::HideFrom(int n) {
    for (int i = n; i < kMax; ++i)
        if (SmallActivity_Player* p = players[static_cast<size_t>(i)].Get())
            p->gameObject()->SetActive(false);
}

SmallActivity_Player* SmallActivityRows::Existing(int i) const {
    return i >= 0 && i < kMax ? players[static_cast<size_t>(i)].Get() : nullptr;
}

int SmallActivityRows::MadeCount() const {
    int n = 0;
    for (const auto& p : players) n += p.Get() ? 1 : 0;
    return n;
}
