#pragma once
// The subscription's reward panels: after a purchase (lives, coins and the remove-ads mark) and
// with the daily reward (lives and coins). The rewards are granted before they open; a tap,
// once the tap text has faded in, flies the icons to the home counters and closes the panel.
#include "ui/ViewKinds.h"

class SubscriptionRewardBase : public BasePanel {
public:
    // The background tap.
    void OnClickClose() override;
    // Taps count once the tap text is shown (its alpha above 0.9).
    bool TapReady();

protected:
    void OnAwake() override;
    void OnOpen() override;
    virtual const char* OpenSound() const = 0;
    virtual const char* InAnimation() const = 0;
    virtual void Fly() = 0;
    bool m_Claimed = false;
};

class SubscriptionRewardPannel final : public SubscriptionRewardBase {
public:
    bool isDailyReward = false;

protected:
    void OnInit() override;
    const char* OpenSound() const override { return "BuyMPSuccess"; }
    const char* InAnimation() const override { return "GoldenMapRewardPannel_In_1"; }
    void Fly() override;
};

class SubscriptionDailyRewardPannel final : public SubscriptionRewardBase {
protected:
    void OnInit() override;
    const char* OpenSound() const override { return "DigTreasure"; }
    const char* InAnimation() const override { return "GoldenMapRewardPannel_In_2"; }
    void Fly() override;
};
