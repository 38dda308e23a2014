#pragma once
// The mine boss: its gauge stands still while a mole runs on any track.
#include "actors/BaseBoss.h"

class MineMonster final : public BaseBoss {
public:
    void FillEnergy() override;
    // Whether a mole ball is on one of the level's tracks.
    bool HasMole() const;

protected:
    void OnInit() override;
    void ReturnToPool() override;
};
