#pragma once
// The battle pass's help panel: how pass points are earned, with an animated picture whose glow
// comes on once it has played in.
#include "core/Timer.h"
#include "ui/ViewKinds.h"

class HowToGetTreasureMap final : public BasePanel {
public:
    void OnClickClose() override;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    TimerHandle m_Glow;
};
