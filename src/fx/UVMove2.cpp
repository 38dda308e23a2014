/*
 * Runs an endless chain of tweens on a material's texture offset. The first enable starts a pass,
 * each finished pass starts the next, and OnDestroy kills the current one. Every tween value also
 * moves the line's two ends.
 */
#include "fx/UVMove2.h"

#include <nlohmann/json.hpp>

#include "platform/anim/LineRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/JsonProps.h"

void UVMove2::Deserialize(const nlohmann::json& j) {
    isMoveXOffset = plat::ReadBool(j, "isMoveXOffset", isMoveXOffset);
    isMoveYOffset = plat::ReadBool(j, "isMoveYOffset", isMoveYOffset);
    moveReverse = plat::ReadBool(j, "moveReverse", moveReverse);
    duration = plat::ReadFloat(j, "duration", duration);
}

void UVMove2::OnEnable() {
    // The loop keeps running for the object's life once started.
    if (m_Started) return;
    m_Started = true;
    ResetUVOffset();
    StartMove();
}

void UVMove2::ResetUVOffset() {
    mat.mainTextureOffset = moveReverse ? plat::Vector2{1, 1} : plat::Vector2{0, 0};
}

void UVMove2::Stretch() {
    auto* line = GetComponent<plat::LineRenderer>();
    if (!line) return;
    // Points 0 and 1 are written below, so both must exist.
    if (line->positionCount() < 2) line->SetPositionCount(2);
    if (plat::Transform* t = target.Get()) line->SetPosition(0, t->position());
    if (plat::Transform* s = start.Get()) line->SetPosition(1, s->position());
}

void UVMove2::StartMove() {
    float end = moveReverse ? 0.0f : 1.0f, still = moveReverse ? 1.0f : 0.0f;
    // With only X moving, a forward pass runs (0,0) to (1,0) and a reversed one (1,1) to (0,1).
    plat::Vector2 to{isMoveXOffset ? end : still, isMoveYOffset ? end : still};
    m_Pass = plat::Tween::Value(mat.mainTextureOffset, to, duration, [this](plat::Vector2 v) {
        mat.mainTextureOffset = v;
        Stretch();
    });
    m_Pass.SetEase(plat::Ease::Linear).SetTarget(this).OnComplete([this] {
        // Must come before StartMove, which takes the current offset as its starting value.
        ResetUVOffset();
        StartMove();
    });
}

void UVMove2::SetColor(plat::Color startColor, plat::Color endColor) {
    if (auto* line = GetComponent<plat::LineRenderer>()) {
        line->startColor = startColor;
        line->endColor = endColor;
    }
}
