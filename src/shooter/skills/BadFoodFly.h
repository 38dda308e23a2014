#pragma once
// The flight of a rotten food ball from the cooking boss.
#include "shooter/skills/BallMakeFly.h"

class BadFoodFly final : public BallMakeFly {
protected:
    void OnInit() override;
    Figures Kind() const override { return {350, 0.06f, 0.8f, false, false, false}; }
    void ReadStyle(BallStyle arg) override {
        m_TargetStyle = arg;
        m_ColorStyle = arg;
    }
    void ToPool() override;
    void DressLook() override;
    void Landed(BaseBall* made) override;
};
