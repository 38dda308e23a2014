#pragma once
// The milestone of passed levels (level 100, then every thousandth): a banner with the milestone
// number and its rewards; closing grants them once and flies them home. Shooter-skin cards among
// them go to the card panel first.
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

namespace plat {
class GameObject;
}

class MilepostPannel final : public BasePanel {
public:
    static constexpr int kMaxGroup = 4;
    // The milestone's rewards: the row of the milestone id, else the table's last row.
    static std::vector<int> RewardsFor(int id);
    // The banner's skin: the Chinese banner in either Chinese, else the language's "Victory".
    static std::string BannerSkin();
    void OnClickClose() override;
    const std::vector<int>& Rewards() const { return rewards; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    void PlayGetPropAnimation();
    std::vector<plat::Handle<plat::GameObject>> propRTrans;
    plat::Handle<plat::GameObject> towerChipRes_0;
    std::vector<int> rewards;
    bool m_Claimed = false;
};
