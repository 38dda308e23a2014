/*
 * Fills two BaseBoss hooks and adds no members of its own.
 */
#pragma once
// The chef boss.
#include "actors/BaseBoss.h"

class ChefMonster final : public BaseBoss {
protected:
    void OnInit() override;
    void ReturnToPool() override;
};
