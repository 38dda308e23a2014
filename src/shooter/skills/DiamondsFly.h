#pragma once
// The flight of a diamond ball from the alchemy pot; it grows from nothing at its start.
#include "platform/engine/Handle.h"
#include "shooter/skills/BallMakeFly.h"

class DiamondsFly final : public BallMakeFly {
protected:
    void OnInit() override;
    Figures Kind() const override { return {600, 0.0f, 0.5f, true, true, true}; }
    void ReadStyle(BallStyle arg) override {
        m_TargetStyle = BallStyle::Diamonds;
        m_ColorStyle = arg;
    }
    void ToPool() override;
    void DressLook() override;
    void Landed(BaseBall* made) override;

private:
    // The trail made for each colour, kept with the pooled flight.
    plat::Handle<plat::GameObject> m_tuowei[7];
};
