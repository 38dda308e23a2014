#pragma once
// One offer of the crown exchange: an asset for a price in crowns, its backgrounds showing
// whether the player can afford it.
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"

class CrownShopConfigData;

class Item_CrownCenter final : public plat::ComponentT<Item_CrownCenter> {
public:
    Item_CrownCenter() = default;
    // A copy (a cloned template) starts without the original's registrations and timers.
    Item_CrownCenter(const Item_CrownCenter& o) : ComponentT(o) {}
    void Initialize(const CrownShopConfigData* row);
    void UpdateBackgroundUI(const EventType::AssetChange& e);
    // Spends the price and grants the asset; too few crowns shake the window's crown counter.
    void OnClick_Buy();
    bool Affordable() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    int m_Id = 0;
    TypeEventUnregister<EventType::AssetChange> m_Reg;
    bool m_Bound = false;
};
