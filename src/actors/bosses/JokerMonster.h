/*
 * Fills two BaseBoss hooks and adds no members of its own.
 */
#pragma once
// The joker boss.
#include "actors/BaseBoss.h"

class JokerMonster final : public BaseBoss {
protected:
    void OnInit() override;
    void ReturnToPool() override;
};
