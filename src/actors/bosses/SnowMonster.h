/*
 * Fills two BaseBoss hooks and adds no members of its own.
 */
#pragma once
// The snow boss.
#include "actors/BaseBoss.h"

class SnowMonster final : public BaseBoss {
protected:
    void OnInit() override;
    void ReturnToPool() override;
};
