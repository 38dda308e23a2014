#pragma once
// The prize wheel of the lose panel's video retry: a strip of six props (the Landmine and
// ThreeBombs boosters, then the boomerang, bomb, rocket and colour reward balls) spins at least
// twelve steps and lands on a weighted slot; boosters already picked for the level weigh 0. A
// landed booster is booked at once; the tap after the landing hands the slot to the caller.
#include <functional>
#include <vector>

#include "core/Timer.h"
#include "platform/engine/Math.h"
#include "ui/ViewKinds.h"

class BeforeElement;

class PropRewardsPanelData : public IUIData {
public:
    plat::Vector2 startPos{0, 0};
    float startSize = 1;
    std::function<void(int)> callback;
    BeforeElement* beforeElement = nullptr;
};

class PropRewardsPanel final : public BasePanel {
public:
    static constexpr int kSlots = 6;
    static int Index(int index) { return ((index % kSlots) + kSlots) % kSlots; }
    // The slot weights from the lose-prop weight list: six values, else (logged) equal weights;
    // a booster already picked before the level weighs 0.
    static std::vector<int> Weights(const std::vector<int>& configured, bool hasLandmine, bool hasThreeBombs);
    // Spin steps before the wheel stands on `slot`: at least twelve.
    static int StepsToLand(int slot);

    void OnClickClose() override;
    bool AnimIsEnd() const { return m_AnimIsEnd; }
    int SelectPropIndex() const { return selectPropIndex; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void StartSpin();
    void Step();
    void Land();
    void ShowSlot(int k);

    std::vector<plat::Vector3> scales;
    std::function<void(int)> callback;
    int selectPropIndex = -1;
    int m_Step = 0;
    bool m_AnimIsEnd = false;
    TimerHandle m_Timer;
};
