#pragma once
// A looping horizontal slide: from startPosX to posX over `duration`, then a pause of
// `awaitTime`, again and again while the object is on (real time).
#include "core/Timer.h"
#include "platform/engine/Component.h"

class MoveX final : public plat::ComponentT<MoveX> {
public:
    MoveX() = default;
    MoveX(const MoveX& o)
        : ComponentT(o), startPosX(o.startPosX), posX(o.posX), duration(o.duration), awaitTime(o.awaitTime) {}

    float startPosX = 0;
    float posX = 0;
    float duration = 1;
    float awaitTime = 0;

    bool Running() const { return clockTimer.IsAlive(); }
    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(const nlohmann::json& props) override;

private:
    void Slide();
    TimerHandle clockTimer;
};
