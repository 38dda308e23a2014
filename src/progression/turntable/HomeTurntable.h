#pragma once
// The home screen's spin wheel: eight sectors of one HomeTurntableConfig row, spun by the
// free-spin button (a click reported on the offering item) or by the item's rewarded video. A
// win is credited at once while the home coin and life counters hold still; they catch up when
// the reward flies out.
#include <optional>

#include "progression/turntable/SpinWheel.h"

class HomeTurntable final : public plat::ComponentT<HomeTurntable, SpinWheel> {
public:
    HomeTurntable() : ComponentT(45, 13, 28) {}
    HomeTurntable(const HomeTurntable& o) : ComponentT(o) {}
    static constexpr int kSectors = 8;

    int index = 0;

    void Build(plat::GameObject* root);
    void OnOpen(std::optional<QVOPSItem> item);
    void UpdateRewardsUI();
    void OnClick_Spin();
    void OnClick_VideoSpin();
    void OnClick_Close();
    int Spin(bool isWatchVideo);

private:
    void Landed() override;
};
