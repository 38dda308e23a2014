#pragma once
// The cat's claw: catches what the gold miner does and octopus balls; an octopus leaves an ink
// blot at the shooter when it is cashed in.
#include "shooter/MinerBase.h"

class CatMiner final : public MinerBase {
public:
    bool Catches(BallStyle style) const override;

protected:
    void OnInit() override;
    float RestY() const override { return -80; }
    float PullFactor(BallStyle style) const override;
    void PlayGrabSound(BaseBall* ball) override;
    int PullInDelay() const override { return 2; }
    plat::Vector3 PullInTarget(BallStyle style) const override;
    void CashInExtras(BaseBall* ball) override;
};
