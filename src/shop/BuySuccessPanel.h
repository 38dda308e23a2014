#pragma once
// The purchase success popup of a shop row or a one-time offer: the coin picture (a single
// asset) or the bundle picture, and two buttons that both close it and then run the opener's
// close action.
#include <functional>

#include "ui/ViewKinds.h"

class BuySuccessPanelData : public IUIData {
public:
    bool isCoin = false;
    std::function<void()> closeFunc;
};

class BuySuccessPanel final : public BaseTopPanel {
public:
    void OnClickClose() override;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
};
