#pragma once
// The shooter's icon of silence.
#include "actors/bosses/buffs/BuffObject.h"

class SilentBuffObject final : public BuffObject {
protected:
    void OnInit() override;
};
