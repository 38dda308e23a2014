#pragma once
// The shooter's icon of slowed shooting (boss snow).
#include "actors/bosses/buffs/BuffObject.h"

class ShootSpeedBuffObject final : public BuffObject {
protected:
    void OnInit() override;
};
