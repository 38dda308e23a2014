/*
 * Fills two BaseBoss hooks and adds no members of its own.
 */
#pragma once
// The cowboy boss.
#include "actors/BaseBoss.h"

class CowboyMonster final : public BaseBoss {
protected:
    void OnInit() override;
    void ReturnToPool() override;
};
