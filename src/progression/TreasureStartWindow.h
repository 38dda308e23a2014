#pragma once
// The popup that announces a new battle-pass season; opening it starts the season. Its timer
// label is a TreasureTimer, counting the season down.
#include "ui/ViewKinds.h"

class TreasureStartWindow final : public BasePanel {
public:
    void UpdateTime();
    void OnClickClose() override;
    void OnClickContinue();

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
};
