#pragma once
// The lava boss: it casts the moment its gauge is full.
#include "actors/BaseBoss.h"

class LavaMonster final : public BaseBoss {
protected:
    void OnInit() override;
    void ReturnToPool() override;
};
