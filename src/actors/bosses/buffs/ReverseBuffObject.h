#pragma once
// The shooter's icon of reversed aim (boss fire).
#include "actors/bosses/buffs/BuffObject.h"

class ReverseBuffObject final : public BuffObject {
protected:
    void OnInit() override;
};
