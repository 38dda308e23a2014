#pragma once
// The storm bird: it can only be hit while defenceless (the hurt, entrance and exit branches of
// the base speak for it).
#include "actors/BaseBoss.h"

class SturmvogelMonster final : public BaseBoss {
protected:
    void OnInit() override;
    void ReturnToPool() override;
};
