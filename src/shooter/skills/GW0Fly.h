#pragma once
// The mechanical boss's rocket of its skill 0: impact effect 10357.
#include "shooter/skills/GWFly.h"

class GW0Fly final : public GWFly {
public:
    static constexpr int kImpactEffect = 10357;
    int ImpactEffect() const override { return kImpactEffect; }

protected:
    void OnInit() override;
    void ReturnToPool() override;
};
