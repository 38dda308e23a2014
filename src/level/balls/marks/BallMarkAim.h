#pragma once
// The aim reticle a prop rocket puts on the ball it will strike: a sprite per ball colour and a
// coloured particle ring.
#include <string>

#include "level/balls/marks/BallMarkBase.h"
#include "platform/engine/Handle.h"

namespace plat {
class SpriteRenderer;
}

class BallMarkAim final : public BallMarkBase {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/BallMark/BallMarkAim.prefab";

    void Release() override;
    void Draw() override;
    void SetLayer(int layer_) override;

    // The reticle sprite of a clear colour ("aim_0" .. "aim_6"; colours above 6 use 6).
    static std::string SpriteAddress(BallStyle clearStyle);

    plat::Handle<plat::SpriteRenderer> spriteRenderer;
    plat::Handle<plat::ParticleSystem> particleSystem;

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
    void Awake() override;
};
