#pragma once
// The flight of a dinosaur egg from a cleared egg box.
#include "shooter/skills/BallMakeFly.h"

class EggBallFly final : public BallMakeFly {
protected:
    void OnInit() override;
    Figures Kind() const override { return {600, 0.06f, 0.8f, false, true, true}; }
    void ReadStyle(BallStyle arg) override {
        m_TargetStyle = BallStyle::DinosaurEgg;
        m_ColorStyle = arg;
    }
    void ToPool() override;
    void DressLook() override;
    void Landed(BaseBall* made) override;
};
