#pragma once
// The battle-pass season's count-down as a small label: wherever it is placed it writes the time
// the season has left, when it is shown and once a second while it stays shown.
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Text;
}

class TreasureTimer final : public plat::ComponentT<TreasureTimer> {
public:
    TreasureTimer() = default;
    TreasureTimer(const TreasureTimer& o) : ComponentT(o) {}

    plat::Handle<plat::Text> timeTxMP;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { m_OnSecond.Dispose(); }
    void UpdateTime();

private:
    void RefreshPerSecond(const EventType::RefreshPerSecond&) { UpdateTime(); }
    TypeEventUnregister<EventType::RefreshPerSecond> m_OnSecond;
};
