/*
 * Restarts a linear tween from a repeating timer, so the pause is simply the part of each period
 * that the tween does not fill.
 */
#include "ui/MoveX.h"

#include <nlohmann/json.hpp>

#include "core/TimerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/JsonProps.h"

void MoveX::Deserialize(const nlohmann::json& j) {
    startPosX = plat::ReadFloat(j, "startPosX", startPosX);
    posX = plat::ReadFloat(j, "posX", posX);
    duration = plat::ReadFloat(j, "duration", duration);
    awaitTime = plat::ReadFloat(j, "awaitTime", awaitTime);
}

void MoveX::OnEnable() {
    // A live timer means that the loop is already running; a second one would restart the slide
    // midway.
    if (clockTimer.IsAlive()) return;
    // The period is in milliseconds: 1.5 s of sliding and 0.5 s of waiting give 2000. Results of
    // zero or less become 1.
    const int period = static_cast<int>((duration + awaitTime) * 1000);
    clockTimer = TimerManager::Instance().Repeat(0, period > 0 ? period : 1, [this] { Slide(); });
}

void MoveX::Slide() {
    plat::Transform* t = transform();
    const plat::Vector3 p = t->localPosition();
    t->SetLocalPosition({startPosX, p.y, 0});
    plat::Tween::LocalMoveX(t, posX, duration).SetEase(plat::Ease::Linear).SetTarget(t);
}

void MoveX::OnDisable() {
    clockTimer = {};
    // Finds the tween by the transform that Slide set as its target, so the object stops where it
    // is.
    plat::Tweens::Kill(transform());
}
