#pragma once
// The crown counter: the player's crowns and a red dot while some exchange is affordable; a
// tap opens the crown exchange.
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"

class CrownAssetPanel final : public plat::ComponentT<CrownAssetPanel> {
public:
    CrownAssetPanel() = default;
    // A copy (a cloned template) starts without the original's registrations and timers.
    CrownAssetPanel(const CrownAssetPanel& o) : ComponentT(o) {}
    void OnClick();
    void AssetChange(const EventType::AssetChange& e);
    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    TypeEventUnregister<EventType::AssetChange> m_Reg;
    bool m_Bound = false;
};
