#pragma once
// The flying picture of a win-streak reward ball: the ball part that arcs and bounces and its
// drop shadow, which drifts away from the ball the larger the ball is drawn (higher up).
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class SpriteRenderer;
}
enum class BallStyle : int;

class WinStreakBall final : public plat::ComponentT<WinStreakBall> {
public:
    static constexpr const char* kAddress = "Assets/Arts/Prefabs/Scene/WinStreakBall.prefab";

    float shaderOffsetX = 30;
    float shaderOffsetY = 30;
    plat::Handle<plat::SpriteRenderer> spriteRenderer;
    plat::Handle<plat::Transform> flyTrans;
    plat::Handle<plat::Transform> shadowTrans;

    void Awake() override;
    void Deserialize(const nlohmann::json& props) override;
    // The picture of the ball kind; the layer is kept for callers.
    void SetType(BallStyle ballStyle, int layer);
    void UpdateShaderPosition();
    // Finds the ball and shadow parts (once they exist).
    void Bind();
};

void RegisterWinStreakBallComponent();
