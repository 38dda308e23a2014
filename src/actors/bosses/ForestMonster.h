/*
 * Fills two BaseBoss hooks and adds no members of its own.
 */
#pragma once
// The forest boss.
#include "actors/BaseBoss.h"

class ForestMonster final : public BaseBoss {
protected:
    void OnInit() override;
    void ReturnToPool() override;
};
