#pragma once
// The mechanical boss's rocket of its skill 2 (and any later one): impact effect 10359.
#include "shooter/skills/GWFly.h"

class GW2Fly final : public GWFly {
public:
    static constexpr int kImpactEffect = 10359;
    int ImpactEffect() const override { return kImpactEffect; }

protected:
    void OnInit() override;
    void ReturnToPool() override;
};
