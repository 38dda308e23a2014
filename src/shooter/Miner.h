#pragma once
// The gold miner's claw: catches stones, gold, Christmas boxes and fish.
#include "shooter/MinerBase.h"

class Miner final : public MinerBase {
public:
    bool Catches(BallStyle style) const override;
    void InitData(Tower* tower) override;

protected:
    void OnInit() override;
    float RestY() const override { return -50; }
    float PullFactor(BallStyle style) const override;
    void PlayGrabSound(BaseBall* ball) override;
    int PullInDelay() const override { return 5; }
    plat::Vector3 PullInTarget(BallStyle) const override { return {0, -50, 0}; }
    void OnHookAnim(bool grab) override;
};
