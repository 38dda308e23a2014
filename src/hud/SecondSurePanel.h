#pragma once
// The second confirmation when the player closes a promotion: keep the offer, or leave it
// (the promotion, one-time promotion and piggy-bank panels close, then the opener's action).
#include <functional>

#include "ui/ViewKinds.h"

class SecondSurePanelData : public IUIData {
public:
    explicit SecondSurePanelData(std::function<void()> a, bool savingPot = false)
        : isSavingPot(savingPot), action(std::move(a)) {}
    bool isSavingPot = false;
    std::function<void()> action;
};

class SecondSurePanel final : public BasePanel {
public:
    void OnClickClose() override { OnClick_Close(); }
    void OnClick_Continue();
    void OnClick_Close();

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
};
