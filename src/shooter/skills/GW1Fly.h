#pragma once
// The mechanical boss's rocket of its skill 1: impact effect 10358.
#include "shooter/skills/GWFly.h"

class GW1Fly final : public GWFly {
public:
    static constexpr int kImpactEffect = 10358;
    int ImpactEffect() const override { return kImpactEffect; }

protected:
    void OnInit() override;
    void ReturnToPool() override;
};
