#pragma once
// A battle-pass picture that switches to the premium look once the pass is bought (it listens
// while active; it does not refresh when it is shown).
#include <string>
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"

class TreasureTopMapItem final : public plat::Component {
public:
    // Index 0 without the premium pass, 1 with it.
    std::vector<std::string> mapSprites;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

private:
    void AfterBuyTreasure(const EventType::AfterBuyTreasure&) { Refresh(); }
    TypeEventUnregister<EventType::AfterBuyTreasure> m_OnBuy;
};
