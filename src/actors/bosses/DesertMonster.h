/*
 * Fills two BaseBoss hooks and adds no members of its own.
 */
#pragma once
// The desert boss.
#include "actors/BaseBoss.h"

class DesertMonster final : public BaseBoss {
protected:
    void OnInit() override;
    void ReturnToPool() override;
};
