#pragma once
// An interface effect instance played by EffectMgr: it counts its active time and, for a
// non-looping row, switches itself off after the row's length. Switched off, a cacheable row goes
// back to EffectMgr's pool (staying where it is until reused); any other row is released.
#include "platform/engine/Component.h"

class EffectsConfigData;
namespace plat {
class Transform;
}

class NEffect final : public plat::ComponentT<NEffect> {
public:
    const EffectsConfigData* configData = nullptr;
    float t = 0;  // milliseconds active

    // Instantiates the row's template under parent at once; nullptr for an unknown id or a
    // missing template.
    static NEffect* Load(int id, plat::Transform* parent);
    int Id() const;

    void Awake() override { WantUpdate(true); }
    void OnEnable() override { t = 0; }
    void Update(float deltaTime) override;
    void OnDisable() override;
    void OnDestroy() override;
};
