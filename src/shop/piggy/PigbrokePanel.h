#pragma once
// The short popup of a bought piggy bank: the pig breaks open and its coins fly to the home
// coin bar.
#include <functional>

#include "ui/ViewKinds.h"

class PigbrokePanelData : public IUIData {
public:
    PigbrokePanelData(int coins, std::function<void()> close)
        : coinCount(coins), closeFunc(std::move(close)) {}
    int coinCount = 0;
    std::function<void()> closeFunc;
};

class PigbrokePanel final : public BasePanel {
protected:
    void OnInit() override;
    void OnOpen() override;

private:
    void FlyCoins(int coins, std::function<void()> closeFunc);
};
