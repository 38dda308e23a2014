#pragma once
// The mechanical boss: three coloured lights that its missile skill switches, and sparks that
// burn from the end of its entrance until it dies or escapes.
#include "actors/BaseBoss.h"

class MechanicalMonster final : public BaseBoss {
public:
    // Shows the light of `lightId` (0 blue, 1 green, 2 red) while isOpen; the others go out.
    void SetLight(int lightId, bool isOpen);
    void SetHuoXing(bool isOpen);
    void OnLeaving() override { SetHuoXing(false); }

    plat::Handle<plat::GameObject> Blue, Green, Red, m_huoxing;

protected:
    void OnInit() override;
    void Awake() override;
    void OnInitData() override;
    void OnEntranceDone() override { SetHuoXing(true); }
    void OnRelease() override;
    void ReturnToPool() override;
};
