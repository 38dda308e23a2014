#pragma once
// The flight of a fresh food ball (from the bread oven) into a chain.
#include "shooter/skills/BallMakeFly.h"

class FoodFly final : public BallMakeFly {
protected:
    void OnInit() override;
    Figures Kind() const override { return {350, 0.06f, 0.8f, false, false, false}; }
    void ReadStyle(BallStyle arg) override {
        m_TargetStyle = arg;
        m_ColorStyle = arg;
    }
    void ToPool() override;
};
