/*
 * Adds only a particle system to the base mark, which decides when it is drawn and layered.
 */
#pragma once
// A glow over a ball, coloured like the aim reticle.
#include "level/balls/marks/BallMarkBase.h"
#include "platform/engine/Handle.h"

class BallMarkLight final : public BallMarkBase {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/BallMark/BallMarkLight.prefab";

    void Release() override;
    // Harmless without particles or an owner: SetParticleColor checks both and then changes
    // nothing.
    void Draw() override { SetParticleColor(particleSystem.Get()); }
    void SetLayer(int layer_) override;

    plat::Handle<plat::ParticleSystem> particleSystem;

protected:
    void OnInit() override { SetAssetAddress(kTemplate); }
    void Awake() override;
};
