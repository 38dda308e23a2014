/*
 * Fills two BaseBoss hooks and adds no members of its own.
 */
#pragma once
// The seabed boss.
#include "actors/BaseBoss.h"

class SeabedMonster final : public BaseBoss {
protected:
    void OnInit() override;
    void ReturnToPool() override;
};
