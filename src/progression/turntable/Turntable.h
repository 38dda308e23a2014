#pragma once
// The level-reward wheel: six sectors showing the rewards of one row of TurntableConfig. A spin
// picks a sector by weight, credits its reward at once, turns the disc onto it and then moves
// the wheel up to the next row (kept until a level is loaded). The first spin is free when the
// wheel came with an operations item; the others are paid with a rewarded video. Closing hands
// everything won (triples of type, flag, amount) to the opener.
#include <functional>
#include <optional>
#include <vector>

#include "progression/turntable/SpinWheel.h"

class Turntable final : public plat::ComponentT<Turntable, SpinWheel> {
public:
    Turntable() : ComponentT(60, 20, 35) {}
    Turntable(const Turntable& o) : ComponentT(o) {}
    static constexpr int kSectors = 6;

    plat::Handle<plat::GameObject> freeSpinBtn, videoSpinBtn;
    std::vector<plat::Handle<plat::GameObject>> assetBackgrounds, changeEffects;
    std::function<void(const std::vector<int>&)> closeFunc;

    // Finds its parts under the panel root and builds the sectors.
    void Build(plat::GameObject* root);
    void OnOpen(std::optional<QVOPSItem> item, std::function<void(const std::vector<int>&)> close);
    void UpdateBtnUI(bool isFree);
    void UpdateRewardsUI();
    void OnClick_Spin();
    void OnClick_VideoSpin();
    void OnClick_Close();
    // The picked sector, or -1 when the wheel refused.
    int Spin(bool isWatchVideo);
    // The label style of a sector's amount: 3, 5 and 7 stand out.
    static int LabelStyle(int amount);
    // The sector a draw a in [0, total) lands on (0 when none does).
    static int PickSector(const std::vector<Reward>& row, int a);
    static void MergeReward(std::vector<int>& list, int type, int flag, int amount);

private:
    void Landed() override;
};
