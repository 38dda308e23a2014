#pragma once
// The in-level information overlay of the debug build: playing time, steps, full and gap clears,
// energy balls, revives and the combos by length, refreshed once a second while shown.
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Text;
}
class ResultElement;

class 游戏信息面板 final : public plat::ComponentT<游戏信息面板> {
public:
    游戏信息面板() = default;
    游戏信息面板(const 游戏信息面板& o) : plat::ComponentT<游戏信息面板>(o) {}

    plat::Handle<plat::Text> 时间, 步数, 清场, 隔行消除, 能量球次数, 复活次数, Combo, 不间断消除;
    std::vector<plat::Handle<plat::Text>> combos;
    std::vector<plat::Handle<plat::Text>> 不间断消除s;

    // The stored switch of the overlay and the level window's command that flips it.
    static constexpr const char* kOpenKey = "GM_IsOpen游戏信息";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Shows the figures of `result` (the level being played when none is given).
    void UpdateUI(const ResultElement* result = nullptr);

private:
    void Bind();
    void OnSecond(const EventType::RefreshPerSecond&) { UpdateUI(); }
    bool m_Bound = false;
    TypeEventUnregister<EventType::RefreshPerSecond> m_OnSecond;
};
